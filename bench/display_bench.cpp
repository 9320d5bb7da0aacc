// What the map and every menu lean on: putting 17 x 17 tiles and figures, and printing rows of
// text.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "ui/display.h"

namespace halfstep {
namespace {

constexpr int kTile = 17;

std::vector<std::uint8_t> TileBlock() {
  std::vector<std::uint8_t> pixels(kTile * kTile);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7);
  return MakeImageBlock(kTile, kTile, pixels);
}

// A whole map screen: 18 x 11 tiles in mode Copy.
void BM_PutImageMapScreen(benchmark::State& state) {
  HeadlessHost host({});
  Display display(host);
  auto block = TileBlock();
  for (auto _ : state) {
    for (int col = 0; col < 18; ++col) {
      for (int row = 0; row < 11; ++row)
        display.PutImage(kTile * col, kTile * row, block, PutMode::Copy);
    }
    benchmark::DoNotOptimize(display.CurrentFrame().pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * 18 * 11);
}
BENCHMARK(BM_PutImageMapScreen);

// A figure over the background: its mask in mode And, then the figure in mode Or.
void BM_PutImageMaskedFigure(benchmark::State& state) {
  HeadlessHost host({});
  Display display(host);
  auto figure = TileBlock();
  auto mask = TileBlock();
  for (auto _ : state) {
    display.PutImage(150, 90, mask, PutMode::And);
    display.PutImage(150, 90, figure, PutMode::Or);
    benchmark::DoNotOptimize(display.CurrentFrame().pixels.data());
  }
}
BENCHMARK(BM_PutImageMaskedFigure);

// A full screen of text, 25 rows of 40 characters.
void BM_PrintTextScreen(benchmark::State& state) {
  HeadlessHost host({});
  Display display(host);
  display.SetTextColour(123);
  const std::string row = "The quick brown fox jumps over 13 dogs.!";
  for (auto _ : state) {
    for (int r = 1; r <= 25; ++r) {
      display.MoveCursor(r, 1);
      display.PrintText(row);
    }
    benchmark::DoNotOptimize(display.CurrentFrame().pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * 25 * 40);
}
BENCHMARK(BM_PrintTextScreen);

}  // namespace
}  // namespace halfstep

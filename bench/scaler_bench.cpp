// The window's software path: scaling the whole screen to the starting window at 4:3, and the
// part a walker's step changes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "host/sdl/frame_scaling.h"

namespace halfstep {
namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 720;

Frame BusyFrame() {
  Frame frame;
  for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
    frame.pixels[i] = static_cast<std::uint8_t>(i * 7 + i / kScreenWidth);
  }
  for (std::size_t i = 0; i < frame.palette.size(); ++i) {
    frame.palette[i] = static_cast<std::uint8_t>(i % 64);
  }
  return frame;
}

void BM_ScaleWholeScreen(benchmark::State& state) {
  const Frame frame = BusyFrame();
  const ColourTable table = BuildColourTable(frame);
  const SoftwareScaler scaler(kWidth, kHeight, 4);
  std::vector<std::uint32_t> out(kWidth * kHeight);
  for (auto _ : state) {
    scaler.Paint(frame, table, {0, 0, kWidth, kHeight}, out.data(), kWidth);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_ScaleWholeScreen);

// One step: find what changed, then scale only that.
void BM_ScaleWalkerStep(benchmark::State& state) {
  const Frame before = BusyFrame();
  Frame after = before;
  for (int y = 90; y < 107; ++y) {
    for (int x = 150; x < 167; ++x) after.pixels[y * kScreenWidth + x] ^= 0x55;
  }
  const ColourTable table = BuildColourTable(after);
  const SoftwareScaler scaler(kWidth, kHeight, 4);
  std::vector<std::uint32_t> out(kWidth * kHeight);
  for (auto _ : state) {
    const Rect area = scaler.ViewportArea(ChangedArea(before, after));
    scaler.Paint(after, table, area, out.data(), kWidth);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_ScaleWalkerStep);

}  // namespace
}  // namespace halfstep

// The window host on SDL's dummy video driver: no display needed, but the real
// event queue, renderer and textures.
#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "host/sdl/sdl_host.h"
#include "host_test_dir.h"

namespace halfstep {
namespace {

void PushKeyDown(SDL_Scancode scancode, Uint16 modifiers, bool repeat = false) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.scancode = scancode;
  event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
  event.key.keysym.mod = modifiers;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PushKeyUp(SDL_Scancode scancode) {
  SDL_Event event{};
  event.type = SDL_KEYUP;
  event.key.state = SDL_RELEASED;
  event.key.keysym.scancode = scancode;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PushQuit() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// Colour 1 red over the left half, colour 2 blue over the right, colour 3 white
// along the top row.
Frame HalvesFrame() {
  Frame frame;
  const std::uint8_t palette[4][3] = {{0, 0, 0}, {63, 0, 0}, {0, 0, 63}, {63, 63, 63}};
  for (int i = 0; i < 4; ++i) {
    for (int c = 0; c < 3; ++c) frame.palette[i * 3 + c] = palette[i][c];
  }
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      frame.pixels[y * kScreenWidth + x] = y == 0 ? 3 : (x < kScreenWidth / 2 ? 1 : 2);
    }
  }
  return frame;
}

std::vector<Uint32> ReadWindow(SDL_Window* window) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSizeInPixels(window, &width, &height);
  std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
  if (SDL_Renderer* renderer = SDL_GetRenderer(window)) {
    EXPECT_EQ(
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4),
        0)
        << SDL_GetError();
  } else {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    EXPECT_EQ(SDL_ConvertPixels(width, height, surface->format->format, surface->pixels,
                                surface->pitch, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4),
              0)
        << SDL_GetError();
  }
  for (Uint32& pixel : pixels) pixel &= 0xFFFFFFu;
  return pixels;
}

class SdlHostTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    host_ = std::make_unique<SdlHost>(Options());
  }
  virtual SdlHostOptions Options() {
    SdlHostOptions options;
    options.screenshotDir = dir_.path();
    return options;
  }

  // The window's pixels as 0xRRGGBB, row by row, from whichever path drew them.
  std::vector<Uint32> WindowPixels() { return ReadWindow(host_->Window()); }
  Uint32 WindowPixel(int x, int y) {
    int width = 0;
    SDL_GetWindowSizeInPixels(host_->Window(), &width, nullptr);
    return WindowPixels().at(static_cast<std::size_t>(y) * width + x);
  }

  TempDir dir_;
  std::unique_ptr<SdlHost> host_;
};

TEST_F(SdlHostTest, HandsOutPushedKeysInTheOrderTyped) {
  host_->Present(HalvesFrame());
  PushKeyDown(SDL_SCANCODE_A, KMOD_LSHIFT);
  PushKeyUp(SDL_SCANCODE_A);
  PushKeyDown(SDL_SCANCODE_DOWN, KMOD_NONE);
  PushKeyDown(SDL_SCANCODE_LSHIFT, KMOD_LSHIFT);  // a modifier alone types nothing
  PushKeyDown(SDL_SCANCODE_ESCAPE, KMOD_NONE);
  PushKeyDown(SDL_SCANCODE_A, KMOD_CAPS);
  EXPECT_EQ(host_->PollKey(), "A");
  EXPECT_EQ(host_->PollKey(), kKeyDown);
  EXPECT_EQ(host_->PollKey(), kKeyEscape);
  EXPECT_EQ(host_->PollKey(), "A");
  EXPECT_EQ(host_->PollKey(), "");
}

TEST_F(SdlHostTest, TypeAheadIsBounded) {
  for (int i = 0; i < 20; ++i)
    PushKeyDown(static_cast<SDL_Scancode>(SDL_SCANCODE_A + i), KMOD_NONE);
  std::string typed;
  for (std::string key = host_->PollKey(); !key.empty(); key = host_->PollKey()) typed += key;
  EXPECT_EQ(typed, "abcdefghijklmnop");
}

TEST_F(SdlHostTest, HeldKeyRepeatsWithoutBuildingABacklog) {
  PushKeyDown(SDL_SCANCODE_RIGHT, KMOD_NONE);
  for (int i = 0; i < 10; ++i) PushKeyDown(SDL_SCANCODE_RIGHT, KMOD_NONE, true);
  EXPECT_EQ(host_->PollKey(), kKeyRight);
  EXPECT_EQ(host_->PollKey(), "");
  PushKeyDown(SDL_SCANCODE_RIGHT, KMOD_NONE, true);
  EXPECT_EQ(host_->PollKey(), kKeyRight);
}

TEST_F(SdlHostTest, ClosingTheWindowEndsTheProgram) {
  PushQuit();
  EXPECT_THROW(host_->PollKey(), ProgramEnded);
  PushQuit();
  EXPECT_THROW(host_->WaitUntil(host_->MonotonicSeconds() + 30.0), ProgramEnded);
  PushQuit();
  EXPECT_THROW(host_->WaitForKey(0.0), ProgramEnded);
}

// Pushes a key from another thread after a while, as a typist would while the game sleeps.
class LateKey {
 public:
  explicit LateKey(SDL_Scancode scancode)
      : typist_([scancode] {
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
          PushKeyDown(scancode, KMOD_NONE);
        }) {}
  ~LateKey() { typist_.join(); }

 private:
  std::thread typist_;
};

TEST_F(SdlHostTest, WaitUntilSleepsToTheDeadlineWhateverIsTyped) {
  PushKeyDown(SDL_SCANCODE_S, KMOD_NONE);
  const double start = host_->MonotonicSeconds();
  host_->WaitUntil(start + 0.05);
  EXPECT_GE(host_->MonotonicSeconds(), start + 0.05);
  host_->WaitUntil(start - 1.0);     // a deadline already past returns at once
  EXPECT_EQ(host_->PollKey(), "s");  // the key typed meanwhile still waits
  EXPECT_EQ(host_->PollKey(), "");
}

TEST_F(SdlHostTest, WaitForInputEndsAtTheDeadlineOrWhenAKeyArrives) {
  const double start = host_->MonotonicSeconds();
  host_->WaitForInput(start + 0.05);
  EXPECT_GE(host_->MonotonicSeconds(), start + 0.05);
  {
    LateKey key(SDL_SCANCODE_S);
    // Far enough off that returning at all means the key woke it.
    host_->WaitForInput(host_->MonotonicSeconds() + 600.0);
  }
  EXPECT_EQ(host_->PollKey(), "s");
  PushKeyDown(SDL_SCANCODE_D, KMOD_NONE);
  host_->WaitForInput(host_->MonotonicSeconds() + 600.0);  // a key already waiting
  EXPECT_EQ(host_->PollKey(), "d");
}

TEST_F(SdlHostTest, WaitForKeySleepsPastItsPaceUntilAKeyArrives) {
  {
    LateKey key(SDL_SCANCODE_W);
    host_->WaitForKey(host_->MonotonicSeconds() + 0.001);
  }
  // Had it woken at its pace, the key would not have been typed yet.
  EXPECT_EQ(host_->PollKey(), "w");
}

TEST_F(SdlHostTest, AltEnterTogglesFullscreenAndReachesNoScreen) {
  ASSERT_FALSE(host_->IsFullscreen());
  PushKeyDown(SDL_SCANCODE_RETURN, KMOD_LALT);
  EXPECT_EQ(host_->PollKey(), "");
  EXPECT_TRUE(host_->IsFullscreen());
  PushKeyDown(SDL_SCANCODE_KP_ENTER, KMOD_RALT);
  EXPECT_EQ(host_->PollKey(), "");
  EXPECT_FALSE(host_->IsFullscreen());
  PushKeyDown(SDL_SCANCODE_RETURN, KMOD_NONE);
  EXPECT_EQ(host_->PollKey(), kKeyEnter);
}

TEST_F(SdlHostTest, F12SavesTheFrameShownAsNumberedPngs) {
  host_->Present(HalvesFrame());
  PushKeyDown(SDL_SCANCODE_F12, KMOD_NONE);
  PushKeyDown(SDL_SCANCODE_F12, KMOD_NONE, true);  // held: still one picture
  EXPECT_EQ(host_->PollKey(), "");
  PushKeyDown(SDL_SCANCODE_F12, KMOD_NONE);
  EXPECT_EQ(host_->PollKey(), "");

  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "halfstep-001.png"));
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "halfstep-002.png"));
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  const auto first = dir_.path() / "halfstep-000.png";
  ASSERT_TRUE(png_image_begin_read_from_file(&image, first.c_str())) << image.message;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) << image.message;
  EXPECT_EQ(image.width, 320u);
  EXPECT_EQ(image.height, 200u);
  const std::size_t middleLeft = (100 * kScreenWidth + 10) * 3;
  EXPECT_EQ(rgb[middleLeft], 255);
  EXPECT_EQ(rgb[middleLeft + 2], 0);
}

// The picture in the window, on both paths: drawn by the processor into the window's pixels,
// and through SDL's renderer (its software one on the dummy driver).
class SdlPictureTest : public SdlHostTest, public testing::WithParamInterface<RendererChoice> {
 protected:
  SdlHostOptions Options() override {
    SdlHostOptions options = SdlHostTest::Options();
    options.renderer = GetParam();
    options.scaleMode = scaleMode_;
    return options;
  }
  void Restart(ScaleMode scaleMode) {
    host_.reset();
    scaleMode_ = scaleMode;
    host_ = std::make_unique<SdlHost>(Options());
  }

  ScaleMode scaleMode_ = ScaleMode::kAspect;
};

TEST_P(SdlPictureTest, AspectModeFillsTheStartingWindowAt4To3) {
  host_->Present(HalvesFrame());
  int width = 0;
  int height = 0;
  SDL_GetWindowSizeInPixels(host_->Window(), &width, &height);
  ASSERT_EQ(width, 960);
  ASSERT_EQ(height, 720);
  // Screen row 0 takes the top 3.6 window rows; a screen pixel is 3 wide, 3.6 tall.
  EXPECT_EQ(WindowPixel(480, 1), 0xFFFFFFu);
  EXPECT_EQ(WindowPixel(10, 360), 0xFF0000u);
  EXPECT_EQ(WindowPixel(950, 360), 0x0000FFu);
  EXPECT_EQ(WindowPixel(10, 719), 0xFF0000u);
}

TEST_P(SdlPictureTest, IntegerModeShowsWholePixelsCentredBetweenBars) {
  Restart(ScaleMode::kInteger);
  SDL_SetWindowSize(host_->Window(), 1000, 700);
  host_->PollKey();  // lets the host see the new size
  host_->Present(HalvesFrame());
  // Three times 320 x 200 = 960 x 600 at (20, 50).
  EXPECT_EQ(WindowPixel(19, 300), 0x000000u);
  EXPECT_EQ(WindowPixel(20, 300), 0xFF0000u);
  EXPECT_EQ(WindowPixel(500, 49), 0x000000u);
  EXPECT_EQ(WindowPixel(500, 50), 0xFFFFFFu);
  EXPECT_EQ(WindowPixel(500, 52), 0xFFFFFFu);
  EXPECT_EQ(WindowPixel(500, 53), 0x0000FFu);
  EXPECT_EQ(WindowPixel(979, 649), 0x0000FFu);
  EXPECT_EQ(WindowPixel(980, 300), 0x000000u);
}

TEST_P(SdlPictureTest, AChangeAfterAResizeReachesTheWindow) {
  host_->Present(HalvesFrame());
  SDL_SetWindowSize(host_->Window(), 640, 480);
  host_->PollKey();
  Frame frame = HalvesFrame();
  frame.pixels[100 * kScreenWidth + 300] = 3;  // one white pixel in the blue half
  host_->Present(frame);
  // 640 x 480 is exactly twice the screen across and 2.4 times down.
  EXPECT_EQ(WindowPixel(601, 241), 0xFFFFFFu);
  EXPECT_EQ(WindowPixel(597, 241), 0x0000FFu);
  EXPECT_EQ(WindowPixel(20, 240), 0xFF0000u);
}

INSTANTIATE_TEST_SUITE_P(Paths, SdlPictureTest,
                         testing::Values(RendererChoice::kSoftware, RendererChoice::kGpu),
                         [](const testing::TestParamInfo<RendererChoice>& info) {
                           return info.param == RendererChoice::kSoftware ? "Software" : "Renderer";
                         });

// Every colour in a ramp, in stripes one to four pixels wide, so that every seam between screen
// pixels is smoothed somewhere.
Frame StripesFrame() {
  Frame frame;
  for (int i = 0; i < 256; ++i) {
    frame.palette[i * 3] = static_cast<std::uint8_t>(i % 64);
    frame.palette[i * 3 + 1] = static_cast<std::uint8_t>((i * 7) % 64);
    frame.palette[i * 3 + 2] = static_cast<std::uint8_t>(63 - i % 64);
  }
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      frame.pixels[y * kScreenWidth + x] = static_cast<std::uint8_t>(x / (1 + y % 4) + 3 * y);
    }
  }
  return frame;
}

std::vector<Uint32> PictureThrough(RendererChoice renderer, ScaleMode scaleMode) {
  SdlHostOptions options;
  options.renderer = renderer;
  options.scaleMode = scaleMode;
  SdlHost host(options);
  host.Present(StripesFrame());
  return ReadWindow(host.Window());
}

int LargestChannelDifference(Uint32 a, Uint32 b) {
  int largest = 0;
  for (int shift : {0, 8, 16}) {
    largest = std::max(largest, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                         static_cast<int>((b >> shift) & 0xFF)));
  }
  return largest;
}

TEST(SdlPaths, BothPathsShowTheSamePicture) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  for (ScaleMode scaleMode : {ScaleMode::kAspect, ScaleMode::kInteger}) {
    const std::vector<Uint32> software = PictureThrough(RendererChoice::kSoftware, scaleMode);
    const std::vector<Uint32> renderer = PictureThrough(RendererChoice::kGpu, scaleMode);
    ASSERT_EQ(software.size(), renderer.size());
    int largest = 0;
    for (std::size_t i = 0; i < software.size(); ++i) {
      largest = std::max(largest, LargestChannelDifference(software[i], renderer[i]));
    }
    // Smoothing rounds its blends differently on the two paths; whole pixels do not.
    EXPECT_LE(largest, scaleMode == ScaleMode::kAspect ? 4 : 0);
  }
}

}  // namespace
}  // namespace halfstep

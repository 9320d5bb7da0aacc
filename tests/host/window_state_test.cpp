// What the window program keeps of the window between starts, as the host reports it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "host/sdl/sdl_host.h"

namespace halfstep {
namespace {

SdlHostOptions SizedWindow(int width, int height, bool fullscreen) {
  SdlHostOptions options;
  options.windowWidth = width;
  options.windowHeight = height;
  options.fullscreen = fullscreen;
  options.gamepad = false;
  return options;
}

// Turns the host's two output arguments into a pair, so that one comparison checks both and a
// failure prints both.
std::pair<int, int> WindowedSize(const SdlHost& host) {
  std::pair<int, int> size;
  host.WindowedSize(size.first, size.second);
  return size;
}

TEST(WindowState, TheWindowedSizeOutlastsFullscreen) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  SdlHost host(SizedWindow(640, 400, false));
  EXPECT_EQ(WindowedSize(host), std::make_pair(640, 400));
  SDL_SetWindowSize(host.Window(), 700, 500);  // the player resizes it
  // No key is polled between the resize and this check, so the host must report the new size
  // without waiting for PollKey to handle events.
  EXPECT_EQ(WindowedSize(host), std::make_pair(700, 500));
  host.ToggleFullscreen();
  ASSERT_TRUE(host.IsFullscreen());
  // Fullscreen must not overwrite the remembered size: 700 x 500 is still the answer, neither the
  // size of the display nor the 640 x 400 asked for at the start.
  EXPECT_EQ(WindowedSize(host), std::make_pair(700, 500));
}

TEST(WindowState, StartedFullscreenTheAskedSizeIsTheWindowedOne) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  SdlHost host(SizedWindow(800, 600, true));
  ASSERT_TRUE(host.IsFullscreen());
  EXPECT_EQ(WindowedSize(host), std::make_pair(800, 600));
}

TEST(WindowState, F10SwitchesTheScalingBothWays) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  SdlHost host(SizedWindow(0, 0, false));
  ASSERT_EQ(host.Scaling(), ScaleMode::kAspect);
  for (ScaleMode expected : {ScaleMode::kInteger, ScaleMode::kAspect}) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    // Only the scancode is filled in and the key symbol stays zero, so the host has to recognise
    // F10 by its scancode.
    event.key.keysym.scancode = SDL_SCANCODE_F10;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    EXPECT_EQ(host.PollKey(), "");  // the game never sees it
    EXPECT_EQ(host.Scaling(), expected);
  }
}

}  // namespace
}  // namespace halfstep

#include "host/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <stdexcept>

#include "host/png_write.h"
#include "host/sdl/gamepad.h"
#include "host/sdl/key_map.h"
#include "host/sdl/local_clock.h"
#include "host/sdl/present_log.h"
#include "host/sdl/screenshot.h"
#include "host/sdl/sdl_video.h"

namespace halfstep {
namespace {

// Long waits for time are cut into slices so that a clock jump cannot strand the game.
constexpr double kLongestWaitSeconds = 1.0;
constexpr double kNoTimeout = std::numeric_limits<double>::infinity();

bool IsEnterKey(SDL_Scancode scancode) {
  return scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
}

bool NeedsRedraw(const SDL_WindowEvent& window) {
  switch (window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return true;
    default:
      return false;
  }
}

// SDL's event wait for timeoutSeconds: -1, no end, for kNoTimeout.
int WaitMilliseconds(double timeoutSeconds) {
  if (timeoutSeconds == kNoTimeout) return -1;
  const double seconds = std::min(timeoutSeconds, kLongestWaitSeconds);
  // Rounded up: waking a little early would only spin round the loop again.
  return std::max(1, static_cast<int>(std::ceil(seconds * 1000.0)));
}

}  // namespace

SdlHost::Library::Library() {
  // Starting video on X opens an input method, which parses the locale's compose table (half a
  // megabyte of text, a sixth of the time to the first picture). The game reads keys by
  // scancode and never takes text, so an empty table is read instead, unless the player named
  // a table of their own.
  setenv("XCOMPOSEFILE", "/dev/null", 0);
  // Video here; game controllers start with Gamepads, which keeps the event wait asleep.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
  }
}

SdlHost::Library::~Library() { SDL_Quit(); }

SdlHost::SdlHost(const SdlHostOptions& options)
    : options_(options),
      video_(std::make_unique<SdlVideo>(options.scaleMode, options.fullscreen, options.renderer,
                                        options.windowWidth, options.windowHeight)),
      gamepads_(std::make_unique<Gamepads>(options.gamepad)),
      lastFrame_(std::make_unique<Frame>()),
      counterStart_(SDL_GetPerformanceCounter()),
      counterFrequency_(static_cast<double>(SDL_GetPerformanceFrequency())),
      presentLog_(PresentLog::FromEnvironment()) {
  // Keys come from scancodes; text input would only wake input methods.
  SDL_StopTextInput();
  windowedWidth_ = options.windowWidth;
  windowedHeight_ = options.windowHeight;
  if (!IsFullscreen()) SDL_GetWindowSize(Window(), &windowedWidth_, &windowedHeight_);
}

SdlHost::~SdlHost() = default;

void SdlHost::Present(const Frame& frame) {
  *lastFrame_ = frame;
  video_->Show(frame);
  redrawPending_ = false;
  if (presentLog_) presentLog_->FramePresented();
}

std::string SdlHost::PollKey() {
  DrainEvents();
  std::string key = keys_.Pop();
  if (presentLog_ && !key.empty()) presentLog_->KeyTaken();
  return key;
}

void SdlHost::WaitUntil(double monotonicSeconds) {
  DrainEvents();
  while (SleepForEvents(monotonicSeconds)) {
  }
}

void SdlHost::WaitForInput(double monotonicSeconds) {
  DrainEvents();
  while (keys_.Empty() && SleepForEvents(monotonicSeconds)) {
  }
}

void SdlHost::WaitForKey(double /*pacedUntil*/) {
  DrainEvents();
  while (keys_.Empty()) HandleNextEvent(kNoTimeout);
}

bool SdlHost::SleepForEvents(double deadline) {
  const double remaining = deadline - MonotonicSeconds();
  if (!(remaining > 0.0)) return false;
  HandleNextEvent(remaining);
  return true;
}

void SdlHost::HandleNextEvent(double timeoutSeconds) {
  const double timeout = std::min(timeoutSeconds, gamepads_->LongestWait(MonotonicSeconds()));
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, WaitMilliseconds(timeout))) HandleEvent(event);
  // Also after a timeout: the controllers are read, and their repeats made, only here.
  gamepads_->Update();
  // The wait has just read what the window system sent; take the rest without asking again.
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    HandleEvent(event);
  }
  gamepads_->Repeat(MonotonicSeconds(), keys_);
  RedrawIfPending();
}

double SdlHost::MonotonicSeconds() {
  return static_cast<double>(SDL_GetPerformanceCounter() - counterStart_) / counterFrequency_;
}

double SdlHost::TimeOfDaySeconds() {
  return SecondsSinceLocalMidnight(std::chrono::system_clock::now());
}

SDL_Window* SdlHost::Window() const { return video_->Window(); }

bool SdlHost::IsFullscreen() const { return video_->IsFullscreen(); }

void SdlHost::ToggleFullscreen() {
  // Fullscreen reports the display's size, so the window's own is taken on the way in.
  if (!IsFullscreen()) SDL_GetWindowSize(Window(), &windowedWidth_, &windowedHeight_);
  video_->SetFullscreen(!video_->IsFullscreen());
}

ScaleMode SdlHost::Scaling() const { return video_->Scaling(); }

void SdlHost::SwitchScaling() {
  video_->SetScaling(Scaling() == ScaleMode::kAspect ? ScaleMode::kInteger : ScaleMode::kAspect);
}

void SdlHost::WindowedSize(int& width, int& height) const {
  width = windowedWidth_;
  height = windowedHeight_;
  if (!IsFullscreen()) SDL_GetWindowSize(Window(), &width, &height);
}

std::filesystem::path SdlHost::SaveScreenshot() {
  const std::filesystem::path path = NextScreenshotPath(options_.screenshotDir);
  if (path.empty()) {
    std::cerr << "halfstep: no free screenshot name left in " << options_.screenshotDir << '\n';
    return {};
  }
  try {
    WritePng(path, *lastFrame_);
  } catch (const std::exception& error) {
    std::cerr << "halfstep: screenshot failed: " << error.what() << '\n';
    return {};
  }
  std::cout << "halfstep: saved " << path.string() << std::endl;
  return path;
}

void SdlHost::DrainEvents() {
  gamepads_->Update();
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
  gamepads_->Repeat(MonotonicSeconds(), keys_);
  RedrawIfPending();
}

void SdlHost::RedrawIfPending() {
  if (!redrawPending_) return;
  redrawPending_ = false;
  video_->Redraw();
}

void SdlHost::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      throw ProgramEnded();
    case SDL_KEYDOWN:
      HandleKeyDown(event.key);
      break;
    case SDL_WINDOWEVENT:
      if (NeedsRedraw(event.window)) redrawPending_ = true;
      // Controllers are not heard without the focus, so nothing they hold may keep repeating.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) gamepads_->ReleaseAll();
      break;
    case SDL_RENDER_DEVICE_RESET:
      video_->RecreateTextures();
      redrawPending_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
      redrawPending_ = true;
      break;
    default:
      gamepads_->HandleEvent(event, MonotonicSeconds(), keys_);
      break;
  }
}

void SdlHost::HandleKeyDown(const SDL_KeyboardEvent& key) {
  const SDL_Scancode scancode = key.keysym.scancode;
  const bool isRepeat = key.repeat != 0;
  if (IsEnterKey(scancode) && (key.keysym.mod & KMOD_ALT)) {
    if (!isRepeat) ToggleFullscreen();
    return;
  }
  if (scancode == SDL_SCANCODE_F10) {
    if (!isRepeat) SwitchScaling();
    return;
  }
  if (scancode == SDL_SCANCODE_F12) {
    if (!isRepeat) SaveScreenshot();
    return;
  }
  if (keys_.Push(KeyText(scancode, key.keysym.mod), isRepeat) && presentLog_) {
    presentLog_->KeyQueued();
  }
}

void ShowErrorMessage(const std::string& text) {
  std::cerr << "halfstep: " << text << '\n';
  // Without a display there is nowhere to show it; stderr has it already.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Halfstep", text.c_str(), nullptr);
}

}  // namespace halfstep

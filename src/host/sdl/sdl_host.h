// The window host: shows the game's frames in a desktop window through SDL2 and
// hands the game its keys and its clocks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "host/host.h"
#include "host/sdl/frame_scaling.h"
#include "host/sdl/key_queue.h"
#include "host/sdl/renderer_choice.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_Window;

namespace halfstep {

class Gamepads;
class PresentLog;
class SdlVideo;

struct SdlHostOptions {
  ScaleMode scaleMode = ScaleMode::kAspect;
  bool fullscreen = false;
  int windowWidth = 0;  // the window's size when not fullscreen; 0 x 0 for three times the screen
  int windowHeight = 0;
  bool gamepad = true;  // game controllers, plugged in before the start or later
  RendererChoice renderer = RendererChoice::kAuto;
  std::filesystem::path screenshotDir = ".";
};

// Keys: the game's key texts from the US layout (see key_map.h), with a bounded
// type-ahead queue; game controllers type into the same queue (gamepad.h). Host keys that never
// reach the game: Alt+Enter toggles fullscreen, F10 switches the scaling, F12 saves a screenshot.
// Closing the window ends the program: the next PollKey or WaitUntil throws ProgramEnded.
class SdlHost : public Host {
 public:
  explicit SdlHost(const SdlHostOptions& options = {});
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  void Present(const Frame& frame) override;
  std::string PollKey() override;
  // The waits block in the window system's event wait, handling what comes meanwhile, so a
  // waiting game costs next to nothing.
  void WaitUntil(double monotonicSeconds) override;
  void WaitForInput(double monotonicSeconds) override;
  void WaitForKey(double pacedUntil) override;
  double MonotonicSeconds() override;
  double TimeOfDaySeconds() override;

  SDL_Window* Window() const;
  bool IsFullscreen() const;
  void ToggleFullscreen();
  ScaleMode Scaling() const;
  RendererChoice Renderer() const { return options_.renderer; }
  void SwitchScaling();
  // The window's size as it is, or as it was before fullscreen: the size to start with next time.
  void WindowedSize(int& width, int& height) const;
  // Writes the frame last shown to the next free halfstep-NNN.png in the
  // screenshot folder. Returns its path, or an empty path (with the reason on
  // stderr) when it could not be written: a failed screenshot never stops a game.
  std::filesystem::path SaveScreenshot();

 private:
  // Initialises SDL's video for the host's lifetime; first member, so it outlives
  // everything made with it.
  struct Library {
    Library();
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
  };

  void DrainEvents();
  // Sleeps until an event comes or the deadline, and handles what came. False, without
  // sleeping, once the deadline has passed.
  bool SleepForEvents(double deadline);
  // Sleeps until an event comes, the timeout (infinity: none) or the controllers' next look, and
  // handles what came.
  void HandleNextEvent(double timeoutSeconds);
  void RedrawIfPending();
  void HandleEvent(const SDL_Event& event);
  void HandleKeyDown(const SDL_KeyboardEvent& key);

  Library library_;
  SdlHostOptions options_;
  std::unique_ptr<SdlVideo> video_;
  std::unique_ptr<Gamepads> gamepads_;
  KeyQueue keys_;
  std::unique_ptr<Frame> lastFrame_;
  std::uint64_t counterStart_ = 0;
  double counterFrequency_ = 1.0;
  bool redrawPending_ = false;
  int windowedWidth_ = 0;
  int windowedHeight_ = 0;
  std::unique_ptr<PresentLog> presentLog_;
};

// Reports an error the program cannot go on after: on stderr and in a message box.
void ShowErrorMessage(const std::string& text);

}  // namespace halfstep

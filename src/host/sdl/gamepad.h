// Game controllers for the window host: opened as they are plugged in, read as a second
// keyboard (gamepad_keys.h).
#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <map>

#include "host/sdl/gamepad_keys.h"
#include "host/sdl/key_queue.h"

namespace halfstep {

// SDL reads controllers only when asked to here (Update), never on its own inside the event
// wait: left to itself, SDL would wake a thousand times a second while any controller is
// plugged in. The host instead sleeps in the event wait, never longer than LongestWait, and
// calls Update after every wait: every kPollInterval while a controller is open, and every
// kPlugInterval while none is, to notice one being plugged in.
class Gamepads {
 public:
  static constexpr double kPollInterval = 0.01;
  static constexpr double kPlugInterval = 1.0;

  // Starts SDL's game-controller subsystem when `enabled`; a machine where that fails plays on
  // without controllers, with one line on stderr. Needs SDL for its whole lifetime.
  explicit Gamepads(bool enabled);
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  bool Enabled() const { return enabled_; }
  int OpenCount() const { return static_cast<int>(open_.size()); }

  // Reads the controllers: their changes arrive as SDL events.
  void Update();
  // Takes a controller event (plugged in, unplugged, button, axis); returns false for any other.
  bool HandleEvent(const SDL_Event& event, double now, KeyQueue& keys);
  void Repeat(double now, KeyQueue& keys) { keys_.Repeat(now, keys); }
  void ReleaseAll() { keys_.ReleaseAll(); }
  // How long the host may sleep, from `now`, before the controllers need looking at.
  double LongestWait(double now) const;

 private:
  void Open(int deviceIndex);
  void Close(SDL_JoystickID pad);

  bool enabled_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> open_;
  PadKeys keys_;
};

}  // namespace halfstep

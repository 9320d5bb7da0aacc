// What a game controller types: its buttons and directions as the game's key texts, with a held
// direction repeating the way a held arrow key does.
#pragma once

#include <SDL_gamecontroller.h>
#include <SDL_joystick.h>

#include <map>
#include <string>

#include "host/sdl/key_queue.h"

namespace halfstep {

// The key text a button types when pressed: south "a" (accept), east "s" (back), north and
// Start "w" (party menu, close a message), west "c" (change the walker's look). Letters are
// lower case, as the unshifted keyboard types them, so the few waits that tell case apart treat
// the pad like the keyboard. Every other button types nothing: no button ends the program.
std::string PadButtonText(SDL_GameControllerButton button);

// The D-pad and the left stick of every controller, turned into arrows. Times are the host's
// monotonic seconds, passed in so that the pacing can be driven by any clock.
class PadKeys {
 public:
  // Like a keyboard's typematic: the first repeat after this long, then one per interval.
  static constexpr double kRepeatDelay = 0.5;
  static constexpr double kRepeatInterval = 1.0 / 25.0;
  // The stick's dead zone: it takes a direction once it is pushed this far along an axis
  // (of 32767), and lets go of it only when it comes back under the release mark.
  static constexpr int kStickPress = 16000;
  static constexpr int kStickRelease = 10000;

  void Button(SDL_JoystickID pad, SDL_GameControllerButton button, bool pressed, double now,
              KeyQueue& keys);
  void Axis(SDL_JoystickID pad, SDL_GameControllerAxis axis, int value, double now, KeyQueue& keys);
  // Queues the repeat of the held direction if one is due.
  void Repeat(double now, KeyQueue& keys);
  // When the next repeat is due; infinity when no direction is held.
  double NextRepeat() const;

  // A controller unplugged, or all of them (the window lost the focus and will not hear them
  // let go): whatever they held is let go.
  void Forget(SDL_JoystickID pad);
  void ReleaseAll();

 private:
  enum Direction { kNone = -1, kUp, kDown, kLeft, kRight };
  enum Source { kDpad, kStick };

  struct PadState {
    bool dpad[4] = {false, false, false, false};
    int stickX = 0;
    int stickY = 0;
    Direction stick = kNone;
  };

  // The direction pressed last and still held: the one that repeats.
  struct Held {
    SDL_JoystickID pad = -1;
    Source source = kDpad;
    Direction direction = kNone;
    double nextRepeat = 0.0;
  };

  void Press(SDL_JoystickID pad, Source source, Direction direction, double now, KeyQueue& keys);
  void Release(SDL_JoystickID pad, Source source, Direction direction);
  void UpdateStick(SDL_JoystickID pad, PadState& state, double now, KeyQueue& keys);

  std::map<SDL_JoystickID, PadState> pads_;
  Held held_;
};

}  // namespace halfstep

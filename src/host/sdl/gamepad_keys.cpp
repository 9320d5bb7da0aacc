#include "host/sdl/gamepad_keys.h"

#include <cstdlib>
#include <limits>

#include "host/host.h"

namespace halfstep {
namespace {

const std::string* const kArrowTexts[4] = {&kKeyUp, &kKeyDown, &kKeyLeft, &kKeyRight};

int DpadIndex(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return 0;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return 1;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return 2;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return 3;
    default:
      return -1;
  }
}

}  // namespace

std::string PadButtonText(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return "a";
    case SDL_CONTROLLER_BUTTON_B:
      return "s";
    case SDL_CONTROLLER_BUTTON_Y:
    case SDL_CONTROLLER_BUTTON_START:
      return "w";
    case SDL_CONTROLLER_BUTTON_X:
      return "c";
    default:
      return {};
  }
}

void PadKeys::Button(SDL_JoystickID pad, SDL_GameControllerButton button, bool pressed, double now,
                     KeyQueue& keys) {
  const int dpad = DpadIndex(button);
  if (dpad < 0) {
    if (pressed) keys.Push(PadButtonText(button), false);
    return;
  }
  PadState& state = pads_[pad];
  if (state.dpad[dpad] == pressed) return;
  state.dpad[dpad] = pressed;
  const auto direction = static_cast<Direction>(dpad);
  if (pressed) {
    Press(pad, kDpad, direction, now, keys);
  } else {
    Release(pad, kDpad, direction);
  }
}

void PadKeys::Axis(SDL_JoystickID pad, SDL_GameControllerAxis axis, int value, double now,
                   KeyQueue& keys) {
  if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
  PadState& state = pads_[pad];
  (axis == SDL_CONTROLLER_AXIS_LEFTX ? state.stickX : state.stickY) = value;
  UpdateStick(pad, state, now, keys);
}

// A direction is taken when the stick leaves the dead zone along it, and kept until the stick
// comes back under the release mark or swings clearly further along the other axis, so a stick
// resting near the edge of the dead zone or on a diagonal does not chatter between arrows.
void PadKeys::UpdateStick(SDL_JoystickID pad, PadState& state, double now, KeyQueue& keys) {
  const int x = std::abs(state.stickX);
  const int y = std::abs(state.stickY);
  const Direction alongX = state.stickX < 0 ? kLeft : kRight;
  const Direction alongY = state.stickY < 0 ? kUp : kDown;
  Direction next = kNone;
  if (state.stick == alongX && x >= kStickRelease && !(y >= kStickPress && y > 2 * x)) {
    next = alongX;
  } else if (state.stick == alongY && y >= kStickRelease && !(x >= kStickPress && x > 2 * y)) {
    next = alongY;
  } else if (x >= kStickPress || y >= kStickPress) {
    next = x >= y ? alongX : alongY;
  }
  if (next == state.stick) return;
  if (state.stick != kNone) Release(pad, kStick, state.stick);
  state.stick = next;
  if (next != kNone) Press(pad, kStick, next, now, keys);
}

void PadKeys::Press(SDL_JoystickID pad, Source source, Direction direction, double now,
                    KeyQueue& keys) {
  keys.Push(*kArrowTexts[direction], false);
  held_ = Held{pad, source, direction, now + kRepeatDelay};
}

void PadKeys::Release(SDL_JoystickID pad, Source source, Direction direction) {
  // Like a keyboard, only the key pressed last repeats: letting go of an earlier one changes
  // nothing, and letting go of the last one stops the repeats even if an earlier one is held.
  if (held_.pad == pad && held_.source == source && held_.direction == direction) held_ = Held{};
}

void PadKeys::Repeat(double now, KeyQueue& keys) {
  if (held_.direction == kNone || now < held_.nextRepeat) return;
  keys.Push(*kArrowTexts[held_.direction], true);
  held_.nextRepeat += kRepeatInterval;
  // After a long stall the repeats start afresh instead of arriving in a burst.
  if (held_.nextRepeat <= now) held_.nextRepeat = now + kRepeatInterval;
}

double PadKeys::NextRepeat() const {
  return held_.direction == kNone ? std::numeric_limits<double>::infinity() : held_.nextRepeat;
}

void PadKeys::Forget(SDL_JoystickID pad) {
  pads_.erase(pad);
  if (held_.pad == pad) held_ = Held{};
}

void PadKeys::ReleaseAll() {
  pads_.clear();
  held_ = Held{};
}

}  // namespace halfstep

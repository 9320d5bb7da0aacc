/*
 * Owns SDL's controller subsystem and the open controllers, and passes their input on as key
 * texts. Update makes SDL read the devices, the resulting events come back through HandleEvent,
 * and that either opens or closes a controller or hands the change to keys_, which fills the
 * caller's KeyQueue. The enabled_ flag is set only once the subsystem has started, and the
 * destructor relies on it.
 */
#include "host/sdl/gamepad.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

namespace halfstep {

Gamepads::Gamepads(bool enabled) {
  if (!enabled) return;
  // Must be set before the subsystem starts: SDL then leaves the reading to Update.
  SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::cerr << "halfstep: playing without game controllers: " << SDL_GetError() << '\n';
    return;
  }
  enabled_ = true;
  // Controllers plugged in before the start arrive as device-added events like later ones.
}

Gamepads::~Gamepads() {
  if (!enabled_) return;
  // Controllers have to be closed while their subsystem is still running.
  for (const auto& [pad, controller] : open_) SDL_GameControllerClose(controller);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::Update() {
  if (enabled_) SDL_GameControllerUpdate();
}

bool Gamepads::HandleEvent(const SDL_Event& event, double now, KeyQueue& keys) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device `which` is a device index, while for a removed one it is the instance
      // id that open_ is keyed by.
      Open(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Close(event.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      keys_.Button(event.cbutton.which, static_cast<SDL_GameControllerButton>(event.cbutton.button),
                   event.type == SDL_CONTROLLERBUTTONDOWN, now, keys);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      keys_.Axis(event.caxis.which, static_cast<SDL_GameControllerAxis>(event.caxis.axis),
                 event.caxis.value, now, keys);
      return true;
    default:
      return false;
  }
}

double Gamepads::LongestWait(double now) const {
  // An overdue repeat gives 0, not a negative wait; with no direction held this is infinity and
  // the intervals decide. A repeat due in 0.004 s shortens the 0.01 s poll to 0.004.
  const double untilRepeat = std::max(0.0, keys_.NextRepeat() - now);
  if (!enabled_) return untilRepeat;
  return std::min(open_.empty() ? kPlugInterval : kPollInterval, untilRepeat);
}

void Gamepads::Open(int deviceIndex) {
  if (!enabled_) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    std::cerr << "halfstep: cannot use the game controller just plugged in: " << SDL_GetError()
              << '\n';
    return;
  }
  const SDL_JoystickID pad = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // Opening a controller twice hands back the same one with a second reference: keep one.
  if (!open_.emplace(pad, controller).second) SDL_GameControllerClose(controller);
}

void Gamepads::Close(SDL_JoystickID pad) {
  // Held directions are let go before the lookup, so this happens even for a controller that is
  // not in open_.
  keys_.Forget(pad);
  const auto found = open_.find(pad);
  if (found == open_.end()) return;
  SDL_GameControllerClose(found->second);
  open_.erase(found);
}

}  // namespace halfstep

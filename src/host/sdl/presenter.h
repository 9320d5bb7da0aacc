// What carries the game's frames to the window; the window picks one (see renderer_choice.h).
#pragma once

#include <SDL.h>

#include <memory>

#include "host/host.h"
#include "host/sdl/frame_scaling.h"

namespace halfstep {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <typename T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Shows a frame that differs from the one shown before.
  virtual void Show(const Frame& frame) = 0;
  // Shows the current picture again, for a window resized, uncovered or reset.
  virtual void Redraw() = 0;
  // After the graphics device lost what it held.
  virtual void Reset() {}
  // Scales from now on as scaleMode says, and shows the picture so.
  virtual void SetScaling(ScaleMode scaleMode) = 0;
};

}  // namespace halfstep

// The window, and what carries the frames to it.
#pragma once

#include <memory>

#include "host/sdl/presenter.h"
#include "host/sdl/renderer_choice.h"

namespace halfstep {

// Needs SDL's video initialised for its whole lifetime.
class SdlVideo {
 public:
  // A window of width x height when not fullscreen; 0 x 0 for three times the screen.
  SdlVideo(ScaleMode scaleMode, bool fullscreen, RendererChoice renderer, int width = 0,
           int height = 0);

  void Show(const Frame& frame) { presenter_->Show(frame); }
  // Shows the current picture again, for a window resized, uncovered or reset.
  void Redraw() { presenter_->Redraw(); }
  // After the renderer lost its textures.
  void RecreateTextures() { presenter_->Reset(); }

  SDL_Window* Window() const { return window_.get(); }
  bool IsFullscreen() const;
  void SetFullscreen(bool fullscreen);
  ScaleMode Scaling() const { return scaleMode_; }
  void SetScaling(ScaleMode scaleMode);

 private:
  ScaleMode scaleMode_;
  // Declared before the presenter so that it outlives it, as the presenter draws into it.
  SdlPtr<SDL_Window> window_;
  std::unique_ptr<Presenter> presenter_;
};

}  // namespace halfstep

// Frames drawn by the processor straight into the window's own pixels: only the part of the
// picture that changed is scaled and sent, so a step of the walker costs a few thousand pixels.
// The light choice wherever there is no graphics processor to do the work.
#pragma once

#include <optional>

#include "host/sdl/frame_scaling.h"
#include "host/sdl/presenter.h"

namespace halfstep {

class SurfacePresenter : public Presenter {
 public:
  SurfacePresenter(SDL_Window* window, ScaleMode scaleMode);

  void Show(const Frame& frame) override;
  void Redraw() override;
  void SetScaling(ScaleMode scaleMode) override;

 private:
  // The window's pixels, laid out afresh when its size changed (then `resized` is set).
  SDL_Surface* WindowSurface(bool& resized);
  void Layout(int outputWidth, int outputHeight);
  // Paints the viewport pixels that show screenArea and sends them to the window.
  void PaintAndSend(SDL_Surface* target, const Rect& screenArea);
  void PaintWhole(SDL_Surface* target);

  SDL_Window* window_;
  ScaleMode scaleMode_;
  Frame shown_;
  ColourTable colours_{};
  int outputWidth_ = -1;
  int outputHeight_ = -1;
  Viewport viewport_;
  std::optional<SoftwareScaler> scaler_;
  // The viewport's pixels before they go to the window, in the colour table's format.
  SdlPtr<SDL_Surface> canvas_;
};

}  // namespace halfstep

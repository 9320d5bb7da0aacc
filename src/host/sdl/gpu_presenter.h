// Frames through SDL's renderer, on the graphics processor where there is one: a streaming
// texture of the screen, enlarged by a whole number into a target texture, then smoothed to the
// window.
#pragma once

#include <cstdint>
#include <memory>

#include "host/sdl/frame_scaling.h"
#include "host/sdl/presenter.h"

namespace halfstep {

class GpuPresenter : public Presenter {
 public:
  GpuPresenter(SdlPtr<SDL_Renderer> renderer, ScaleMode scaleMode);

  void Show(const Frame& frame) override;
  void Redraw() override;
  void Reset() override;
  void SetScaling(ScaleMode scaleMode) override;

 private:
  void CreateScreenTexture();
  void UploadPixels();
  void DrawScaled(int outputWidth, int outputHeight);
  void DrawThroughUpscale(const Viewport& viewport);
  bool EnsureUpscaleTexture(int factor);

  SdlPtr<SDL_Renderer> renderer_;
  ScaleMode scaleMode_;
  // The frame at 320 x 200, drawn with nearest-pixel scaling.
  SdlPtr<SDL_Texture> screen_;
  // The frame enlarged by a whole number, then smoothed down to the 4:3 viewport.
  SdlPtr<SDL_Texture> upscaled_;
  int upscaleFactor_ = 0;
  int maxTextureSize_ = 0;
  bool targetsSupported_ = false;
  std::unique_ptr<std::uint32_t[]> pixels_;
};

// SDL's accelerated renderer for the window; null when it has none.
SdlPtr<SDL_Renderer> CreateAcceleratedRenderer(SDL_Window* window);
// Any renderer SDL has for the window, its software one included; null when none works.
SdlPtr<SDL_Renderer> CreateAnyRenderer(SDL_Window* window);
// Whether the renderer is OpenGL drawn by a rasteriser on the processor.
bool RunsOnProcessor(SDL_Renderer* renderer);

}  // namespace halfstep

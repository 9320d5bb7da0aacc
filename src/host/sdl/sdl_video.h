// The window, its renderer and the textures that carry the frame to it.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "host/sdl/frame_scaling.h"
#include "host/sdl/sdl_host.h"

namespace halfstep {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

template <typename T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// Needs SDL's video initialised for its whole lifetime.
class SdlVideo {
 public:
  // A window of width x height when not fullscreen; 0 x 0 for three times the screen.
  SdlVideo(ScaleMode scaleMode, bool fullscreen, int width = 0, int height = 0);

  void Show(const Frame& frame);
  // Shows the current picture again, for a window resized, uncovered or reset.
  void Redraw();
  // After the renderer lost its textures.
  void RecreateTextures();

  SDL_Window* Window() const { return window_.get(); }
  bool IsFullscreen() const;
  void SetFullscreen(bool fullscreen);
  ScaleMode Scaling() const { return scaleMode_; }
  void SetScaling(ScaleMode scaleMode);

 private:
  void CreateScreenTexture();
  void UploadPixels();
  void DrawScaled(int outputWidth, int outputHeight);
  void DrawThroughUpscale(const Viewport& viewport);
  bool EnsureUpscaleTexture(int factor);

  ScaleMode scaleMode_;
  SdlPtr<SDL_Window> window_;
  SdlPtr<SDL_Renderer> renderer_;
  // The frame at 320 x 200, drawn with nearest-pixel scaling.
  SdlPtr<SDL_Texture> screen_;
  // The frame enlarged by a whole number, then smoothed down to the 4:3 viewport.
  SdlPtr<SDL_Texture> upscaled_;
  int upscaleFactor_ = 0;
  int maxTextureSize_ = 0;
  bool targetsSupported_ = false;
  std::unique_ptr<std::uint32_t[]> pixels_;
};

}  // namespace halfstep

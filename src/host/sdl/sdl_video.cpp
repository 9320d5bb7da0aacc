#include "host/sdl/sdl_video.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace halfstep {
namespace {

constexpr Uint32 kFullscreenFlag = SDL_WINDOW_FULLSCREEN_DESKTOP;

[[noreturn]] void ThrowSdlError(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

SDL_Point StartSize(ScaleMode scaleMode) {
  // Three times the screen either way; square pixels want the flatter window.
  return scaleMode == ScaleMode::kAspect ? SDL_Point{960, 720} : SDL_Point{960, 600};
}

SdlPtr<SDL_Window> CreateWindow(ScaleMode scaleMode, bool fullscreen, int width, int height) {
  const SDL_Point size = width > 0 && height > 0 ? SDL_Point{width, height} : StartSize(scaleMode);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= kFullscreenFlag;
  SdlPtr<SDL_Window> window{SDL_CreateWindow("Halfstep", SDL_WINDOWPOS_CENTERED,
                                             SDL_WINDOWPOS_CENTERED, size.x, size.y, flags)};
  if (!window) ThrowSdlError("cannot open the window");
  SDL_SetWindowMinimumSize(window.get(), kScreenWidth, kScreenHeight);
  return window;
}

SdlPtr<SDL_Renderer> CreateRenderer(SDL_Window* window) {
  // No vsync: the game paces itself by the clock, and a blocking present would
  // stretch every frame the game shows to the monitor's refresh.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SdlPtr<SDL_Renderer> renderer{
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)};
  if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, 0));
  if (!renderer) ThrowSdlError("cannot draw in the window");
  return renderer;
}

void ShowCursorFor(bool fullscreen) { SDL_ShowCursor(fullscreen ? SDL_DISABLE : SDL_ENABLE); }

SDL_Rect ToRect(const Viewport& viewport) {
  return {viewport.x, viewport.y, viewport.width, viewport.height};
}

}  // namespace

SdlVideo::SdlVideo(ScaleMode scaleMode, bool fullscreen, int width, int height)
    : scaleMode_(scaleMode),
      window_(CreateWindow(scaleMode, fullscreen, width, height)),
      renderer_(CreateRenderer(window_.get())),
      pixels_(std::make_unique<std::uint32_t[]>(kScreenWidth * kScreenHeight)) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_.get(), &info) == 0) {
    maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
  }
  targetsSupported_ = SDL_RenderTargetSupported(renderer_.get());
  CreateScreenTexture();
  ShowCursorFor(fullscreen);
  std::fill_n(pixels_.get(), kScreenWidth * kScreenHeight, 0xFF000000u);
  UploadPixels();
  Redraw();
}

void SdlVideo::CreateScreenTexture() {
  screen_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                  SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight));
  if (!screen_) ThrowSdlError("cannot make the screen texture");
  SDL_SetTextureScaleMode(screen_.get(), SDL_ScaleModeNearest);
}

void SdlVideo::RecreateTextures() {
  upscaled_.reset();
  upscaleFactor_ = 0;
  CreateScreenTexture();
  UploadPixels();
}

void SdlVideo::Show(const Frame& frame) {
  ConvertFrame(frame, BuildColourTable(frame), pixels_.get());
  UploadPixels();
  Redraw();
}

void SdlVideo::UploadPixels() {
  SDL_UpdateTexture(screen_.get(), nullptr, pixels_.get(),
                    kScreenWidth * static_cast<int>(sizeof(std::uint32_t)));
}

void SdlVideo::Redraw() {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0) return;
  if (width <= 0 || height <= 0) return;  // minimised
  DrawScaled(width, height);
  SDL_RenderPresent(renderer_.get());
}

void SdlVideo::DrawScaled(int outputWidth, int outputHeight) {
  const Viewport viewport = scaleMode_ == ScaleMode::kAspect
                                ? AspectViewport(outputWidth, outputHeight)
                                : IntegerViewport(outputWidth, outputHeight);
  if (scaleMode_ == ScaleMode::kAspect && targetsSupported_) {
    DrawThroughUpscale(viewport);
    return;
  }
  // Integer mode, or a renderer without target textures: nearest pixels straight
  // to the window.
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  const SDL_Rect destination = ToRect(viewport);
  SDL_RenderCopy(renderer_.get(), screen_.get(), nullptr, &destination);
}

void SdlVideo::DrawThroughUpscale(const Viewport& viewport) {
  const bool haveUpscale = EnsureUpscaleTexture(CoveringScaleFactor(viewport, maxTextureSize_));
  if (haveUpscale) {
    SDL_SetRenderTarget(renderer_.get(), upscaled_.get());
    SDL_RenderCopy(renderer_.get(), screen_.get(), nullptr, nullptr);
  }
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  const SDL_Rect destination = ToRect(viewport);
  SDL_RenderCopy(renderer_.get(), haveUpscale ? upscaled_.get() : screen_.get(), nullptr,
                 &destination);
}

bool SdlVideo::EnsureUpscaleTexture(int factor) {
  if (upscaled_ && factor == upscaleFactor_) return true;
  upscaled_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_TARGET, kScreenWidth * factor,
                                    kScreenHeight * factor));
  upscaleFactor_ = upscaled_ ? factor : 0;
  if (upscaled_) SDL_SetTextureScaleMode(upscaled_.get(), SDL_ScaleModeLinear);
  return upscaled_ != nullptr;
}

bool SdlVideo::IsFullscreen() const {
  return (SDL_GetWindowFlags(window_.get()) & kFullscreenFlag) == kFullscreenFlag;
}

void SdlVideo::SetScaling(ScaleMode scaleMode) {
  scaleMode_ = scaleMode;
  Redraw();
}

void SdlVideo::SetFullscreen(bool fullscreen) {
  if (SDL_SetWindowFullscreen(window_.get(), fullscreen ? kFullscreenFlag : 0) != 0) return;
  ShowCursorFor(fullscreen);
  Redraw();
}

}  // namespace halfstep

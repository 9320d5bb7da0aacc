/*
 * Turns each frame into ARGB pixels, uploads them to a texture and scales that texture into the
 * window. Show fills pixels_, UploadPixels copies it to screen_, and Redraw draws and presents
 * screen_, so a resize or a new scale mode needs no new frame. pixels_ outlives the textures,
 * which lets Reset refill a fresh one after the device loses its contents. Aspect mode goes by way
 * of the enlarged upscaled_ texture when the renderer can draw into textures; other cases copy
 * screen_ straight to the window.
 */
#include "host/sdl/gpu_presenter.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "host/sdl/renderer_choice.h"

namespace halfstep {
namespace {

SDL_Rect ToRect(const Viewport& viewport) {
  return {viewport.x, viewport.y, viewport.width, viewport.height};
}

}  // namespace

SdlPtr<SDL_Renderer> CreateAcceleratedRenderer(SDL_Window* window) {
  return SdlPtr<SDL_Renderer>{
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)};
}

SdlPtr<SDL_Renderer> CreateAnyRenderer(SDL_Window* window) {
  SdlPtr<SDL_Renderer> renderer = CreateAcceleratedRenderer(window);
  // Flags of 0 drop the demand for acceleration and target textures, so SDL may settle on its
  // software renderer.
  if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, 0));
  return renderer;
}

bool RunsOnProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  // Searching back from position 0 makes this a prefix test, so "opengles2" passes as well as
  // "opengl".
  if (std::string_view(info.name).rfind("opengl", 0) != 0) return false;
  // The renderer has just made its context current.
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
  return name != nullptr && IsSoftwareRasteriser(reinterpret_cast<const char*>(name));
}

GpuPresenter::GpuPresenter(SdlPtr<SDL_Renderer> renderer, ScaleMode scaleMode)
    : renderer_(std::move(renderer)),
      scaleMode_(scaleMode),
      pixels_(std::make_unique<std::uint32_t[]>(kScreenWidth * kScreenHeight)) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_.get(), &info) == 0) {
    // One factor enlarges both sides, so the smaller limit counts; it stays 0 when the query
    // fails.
    maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
  }
  targetsSupported_ = SDL_RenderTargetSupported(renderer_.get());
  CreateScreenTexture();
  // Opaque black, so a Redraw before the first Show has a defined picture to draw.
  std::fill_n(pixels_.get(), kScreenWidth * kScreenHeight, 0xFF000000u);
  UploadPixels();
}

void GpuPresenter::SetScaling(ScaleMode scaleMode) {
  scaleMode_ = scaleMode;
  Redraw();
}

void GpuPresenter::CreateScreenTexture() {
  screen_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                  SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight));
  if (!screen_)
    throw std::runtime_error(std::string("cannot make the screen texture: ") + SDL_GetError());
  SDL_SetTextureScaleMode(screen_.get(), SDL_ScaleModeNearest);
}

// Refills the new texture from pixels_ but presents nothing, so a Redraw has to follow.
void GpuPresenter::Reset() {
  upscaled_.reset();
  upscaleFactor_ = 0;
  CreateScreenTexture();
  UploadPixels();
}

void GpuPresenter::Show(const Frame& frame) {
  ConvertFrame(frame, BuildColourTable(frame), pixels_.get());
  UploadPixels();
  Redraw();
}

void GpuPresenter::UploadPixels() {
  // The pitch is in bytes: 320 pixels of 4 bytes make 1280 for each row.
  SDL_UpdateTexture(screen_.get(), nullptr, pixels_.get(),
                    kScreenWidth * static_cast<int>(sizeof(std::uint32_t)));
}

void GpuPresenter::Redraw() {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0) return;
  if (width <= 0 || height <= 0) return;  // minimised
  DrawScaled(width, height);
  SDL_RenderPresent(renderer_.get());
}

void GpuPresenter::DrawScaled(int outputWidth, int outputHeight) {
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
  // The clear blackens the whole window, which leaves bars wherever the viewport does not reach.
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  const SDL_Rect destination = ToRect(viewport);
  SDL_RenderCopy(renderer_.get(), screen_.get(), nullptr, &destination);
}

void GpuPresenter::DrawThroughUpscale(const Viewport& viewport) {
  const bool haveUpscale = EnsureUpscaleTexture(CoveringScaleFactor(viewport, maxTextureSize_));
  if (haveUpscale) {
    SDL_SetRenderTarget(renderer_.get(), upscaled_.get());
    SDL_RenderCopy(renderer_.get(), screen_.get(), nullptr, nullptr);
  }
  // Back to the window before clearing, or the clear would wipe the enlarged picture just drawn.
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  const SDL_Rect destination = ToRect(viewport);
  SDL_RenderCopy(renderer_.get(), haveUpscale ? upscaled_.get() : screen_.get(), nullptr,
                 &destination);
}

// Keeps the texture while the factor stays the same, so most redraws allocate nothing. Factor 3
// gives 960 x 600. A failed creation leaves the factor at 0, and the next draw tries again.
bool GpuPresenter::EnsureUpscaleTexture(int factor) {
  if (upscaled_ && factor == upscaleFactor_) return true;
  upscaled_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_TARGET, kScreenWidth * factor,
                                    kScreenHeight * factor));
  upscaleFactor_ = upscaled_ ? factor : 0;
  if (upscaled_) SDL_SetTextureScaleMode(upscaled_.get(), SDL_ScaleModeLinear);
  return upscaled_ != nullptr;
}

}  // namespace halfstep

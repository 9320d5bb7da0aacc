/*
 * Opens the desktop window and settles what draws into it: a GpuPresenter when ChooseRenderer
 * yields a renderer, otherwise a SurfacePresenter. The constructor relies on member order, since
 * the presenter is built from the window. Later scaling changes go through the presenter, while
 * fullscreen changes go to SDL and end in a redraw. A window that cannot be opened throws, whereas
 * a null renderer just selects the surface path.
 */
#include "host/sdl/sdl_video.h"

#include <stdexcept>
#include <string>

#include "host/sdl/gpu_presenter.h"
#include "host/sdl/surface_presenter.h"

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
  // Both sides must be positive for the caller's size to count: 800 x 0 falls back to StartSize as
  // a whole, not side by side.
  const SDL_Point size = width > 0 && height > 0 ? SDL_Point{width, height} : StartSize(scaleMode);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= kFullscreenFlag;
  SdlPtr<SDL_Window> window{SDL_CreateWindow("Halfstep", SDL_WINDOWPOS_CENTERED,
                                             SDL_WINDOWPOS_CENTERED, size.x, size.y, flags)};
  if (!window) ThrowSdlError("cannot open the window");
  SDL_SetWindowMinimumSize(window.get(), kScreenWidth, kScreenHeight);
  return window;
}

// The renderer path, or null where the plain software path is the one to take.
SdlPtr<SDL_Renderer> ChooseRenderer(SDL_Window* window, RendererChoice choice) {
  // No vsync: the game paces itself by the clock, and a blocking present would
  // stretch every frame the game shows to the monitor's refresh.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  switch (choice) {
    case RendererChoice::kSoftware:
      return nullptr;
    case RendererChoice::kGpu:
      return CreateAnyRenderer(window);
    case RendererChoice::kAuto:
      break;
  }
  if (!HasGraphicsDevice()) return nullptr;
  SdlPtr<SDL_Renderer> renderer = CreateAcceleratedRenderer(window);
  // A renderer can call itself accelerated and still run on the processor. It is destroyed here,
  // before CreatePresenter turns to the surface path, because SDL does not allow a window's
  // surface to be used alongside a renderer.
  if (renderer && RunsOnProcessor(renderer.get())) renderer.reset();
  return renderer;
}

std::unique_ptr<Presenter> CreatePresenter(SDL_Window* window, ScaleMode scaleMode,
                                           RendererChoice choice) {
  if (SdlPtr<SDL_Renderer> renderer = ChooseRenderer(window, choice)) {
    return std::make_unique<GpuPresenter>(std::move(renderer), scaleMode);
  }
  return std::make_unique<SurfacePresenter>(window, scaleMode);
}

void ShowCursorFor(bool fullscreen) { SDL_ShowCursor(fullscreen ? SDL_DISABLE : SDL_ENABLE); }

}  // namespace

SdlVideo::SdlVideo(ScaleMode scaleMode, bool fullscreen, RendererChoice renderer, int width,
                   int height)
    : scaleMode_(scaleMode),
      window_(CreateWindow(scaleMode, fullscreen, width, height)),
      presenter_(CreatePresenter(window_.get(), scaleMode, renderer)) {
  ShowCursorFor(fullscreen);
  Redraw();
}

bool SdlVideo::IsFullscreen() const {
  // The desktop flag has more than one bit and shares one with SDL_WINDOW_FULLSCREEN, so all of
  // its bits are compared; a non-zero test would accept the other mode too.
  return (SDL_GetWindowFlags(window_.get()) & kFullscreenFlag) == kFullscreenFlag;
}

void SdlVideo::SetScaling(ScaleMode scaleMode) {
  scaleMode_ = scaleMode;
  presenter_->SetScaling(scaleMode);
}

void SdlVideo::SetFullscreen(bool fullscreen) {
  // When SDL refuses the switch, the cursor stays as it suits the mode still in force.
  if (SDL_SetWindowFullscreen(window_.get(), fullscreen ? kFullscreenFlag : 0) != 0) return;
  ShowCursorFor(fullscreen);
  Redraw();
}

}  // namespace halfstep

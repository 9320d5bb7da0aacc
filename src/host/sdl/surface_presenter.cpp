/*
 * Scales the current frame on the processor into a canvas the size of the viewport and copies from
 * there to the window's surface. Show and Redraw both start at WindowSurface, which lays
 * everything out again when the size changed or the canvas is gone. After a new layout the whole
 * window is painted; otherwise Show sends just the changed area and Redraw sends the surface as it
 * stands.
 */
#include "host/sdl/surface_presenter.h"

#include <algorithm>

namespace halfstep {
namespace {

constexpr Rect kWholeScreen{0, 0, kScreenWidth, kScreenHeight};

SDL_Rect ToSdl(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

}  // namespace

// The colour table is built from shown_, which works because shown_ is declared before colours_
// and so is already constructed.
SurfacePresenter::SurfacePresenter(SDL_Window* window, ScaleMode scaleMode)
    : window_(window), scaleMode_(scaleMode), colours_(BuildColourTable(shown_)) {
  // SDL would otherwise carry the window's pixels to an X11 window through OpenGL, which is
  // exactly the cost this path is for avoiding.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // This first request for the window's surface must follow the hint, which SDL reads when it sets
  // up the window's framebuffer.
  Redraw();
}

void SurfacePresenter::Show(const Frame& frame) {
  bool resized = false;
  SDL_Surface* target = WindowSurface(resized);
  // The comparison has to come before shown_ is overwritten, or the two frames would be equal and
  // nothing would be sent.
  const Rect changed = ChangedArea(shown_, frame);
  if (frame.palette != shown_.palette) colours_ = BuildColourTable(frame);
  shown_ = frame;
  if (target == nullptr) return;
  if (resized) {
    PaintWhole(target);
  } else {
    PaintAndSend(target, changed);
  }
}

void SurfacePresenter::Redraw() {
  bool resized = false;
  SDL_Surface* target = WindowSurface(resized);
  if (target == nullptr) return;
  if (resized) {
    PaintWhole(target);
  } else {
    SDL_UpdateWindowSurface(window_);  // uncovered: its pixels are all still there
  }
}

void SurfacePresenter::SetScaling(ScaleMode scaleMode) {
  scaleMode_ = scaleMode;
  canvas_.reset();  // laid out afresh, and painted whole, on the next look at the window
  Redraw();
}

SDL_Surface* SurfacePresenter::WindowSurface(bool& resized) {
  // Asked for on each call and not stored, since SDL invalidates the old surface when the window
  // is resized.
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (target == nullptr || target->w <= 0 || target->h <= 0) return nullptr;
  // The stored size starts at -1, so the first look lays out. A missing canvas also counts as
  // resized, so a failed allocation is tried again next time.
  resized = target->w != outputWidth_ || target->h != outputHeight_ || !canvas_;
  if (resized) Layout(target->w, target->h);
  return canvas_ ? target : nullptr;
}

void SurfacePresenter::Layout(int outputWidth, int outputHeight) {
  outputWidth_ = outputWidth;
  outputHeight_ = outputHeight;
  viewport_ = scaleMode_ == ScaleMode::kAspect ? AspectViewport(outputWidth, outputHeight)
                                               : IntegerViewport(outputWidth, outputHeight);
  const int factor = scaleMode_ == ScaleMode::kAspect ? CoveringScaleFactor(viewport_, 0)
                                                      : viewport_.width / kScreenWidth;
  scaler_.emplace(viewport_.width, viewport_.height, factor);
  canvas_.reset(SDL_CreateRGBSurfaceWithFormat(0, viewport_.width, viewport_.height, 32,
                                               SDL_PIXELFORMAT_ARGB8888));
  if (canvas_) SDL_SetSurfaceBlendMode(canvas_.get(), SDL_BLENDMODE_NONE);  // a copy, not a blend
}

void SurfacePresenter::PaintAndSend(SDL_Surface* target, const Rect& screenArea) {
  const Rect area = scaler_->ViewportArea(screenArea);
  if (area.Empty()) return;
  // The pitch is in bytes and the scaler takes it in pixels: 3840 bytes are 960 pixels of 4 bytes.
  scaler_->Paint(shown_, colours_, area, static_cast<std::uint32_t*>(canvas_->pixels),
                 canvas_->pitch / static_cast<int>(sizeof(std::uint32_t)));
  SDL_Rect from = ToSdl(area);
  // The area is relative to the viewport, so the viewport's corner is added to get window
  // coordinates.
  SDL_Rect to{viewport_.x + area.x, viewport_.y + area.y, area.width, area.height};
  SDL_BlitSurface(canvas_.get(), &from, target, &to);  // clips `to` to the window
  if (to.w > 0 && to.h > 0) SDL_UpdateWindowSurfaceRects(window_, &to, 1);
}

void SurfacePresenter::PaintWhole(SDL_Surface* target) {
  // The canvas covers the viewport alone, so the borders around it are blacked here; PaintAndSend
  // never touches them.
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  const Rect area = scaler_->ViewportArea(kWholeScreen);
  scaler_->Paint(shown_, colours_, area, static_cast<std::uint32_t*>(canvas_->pixels),
                 canvas_->pitch / static_cast<int>(sizeof(std::uint32_t)));
  SDL_Rect to{viewport_.x, viewport_.y, viewport_.width, viewport_.height};
  SDL_BlitSurface(canvas_.get(), nullptr, target, &to);
  SDL_UpdateWindowSurface(window_);
}

}  // namespace halfstep

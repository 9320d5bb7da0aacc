// Which way frames reach the window: through the graphics processor (SDL's accelerated
// renderer), or drawn by the processor into the window's own pixels, which is lighter wherever
// "accelerated" would only mean a graphics library emulating a graphics processor in software.
// The choice itself needs no SDL: the window program's settings and options name it too.
#pragma once

#include <optional>
#include <string_view>

namespace halfstep {

enum class RendererChoice {
  kAuto,      // the graphics processor when the machine has a real one
  kSoftware,  // always the plain software path
  kGpu,       // always the accelerated renderer
};

// "software" or "gpu" (and "auto"); empty for anything else.
constexpr std::optional<RendererChoice> ParseRendererChoice(std::string_view name) {
  if (name == "auto") return RendererChoice::kAuto;
  if (name == "software") return RendererChoice::kSoftware;
  if (name == "gpu") return RendererChoice::kGpu;
  return std::nullopt;
}

// The name ParseRendererChoice reads back.
constexpr std::string_view RendererChoiceName(RendererChoice choice) {
  switch (choice) {
    case RendererChoice::kSoftware:
      return "software";
    case RendererChoice::kGpu:
      return "gpu";
    case RendererChoice::kAuto:
      break;
  }
  return "auto";
}

// Whether an OpenGL renderer string (GL_RENDERER) names a rasteriser that runs on the processor.
bool IsSoftwareRasteriser(std::string_view glRenderer);

// Whether the machine has a device that draws, not only one that shows. Only Linux can tell
// cheaply (its device nodes); elsewhere this says yes and the renderer's own name decides.
bool HasGraphicsDevice();

}  // namespace halfstep

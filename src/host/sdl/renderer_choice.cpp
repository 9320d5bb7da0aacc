#include "host/sdl/renderer_choice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string>

namespace halfstep {

bool IsSoftwareRasteriser(std::string_view glRenderer) {
  std::string lower(glRenderer);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Mesa's rasterisers, Windows' and macOS's fallbacks, and the usual stand-ins for a GPU.
  constexpr std::array<std::string_view, 7> kNames{
      "llvmpipe", "softpipe", "swrast", "software", "gdi generic", "swiftshader", "lavapipe"};
  return std::any_of(kNames.begin(), kNames.end(), [&lower](std::string_view name) {
    return lower.find(name) != std::string::npos;
  });
}

bool HasGraphicsDevice() {
#ifdef __linux__
  // A render node is what a driver that draws offers; a display that only shows (a virtual
  // machine's adapter, the firmware's frame buffer) has a card node alone, and its OpenGL is
  // a rasteriser on the processor. NVIDIA's own driver may offer only its own device.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  }
  return std::filesystem::exists("/dev/nvidiactl", error);
#else
  return true;
#endif
}

}  // namespace halfstep

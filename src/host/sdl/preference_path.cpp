#include "host/sdl/preference_path.h"

#include <SDL.h>

#include <string>

namespace halfstep {

std::filesystem::path PreferencePath(const char* application) {
  char* path = SDL_GetPrefPath(nullptr, application);
  if (!path) return {};
  std::string folder(path);
  SDL_free(path);
  // SDL ends the folder with a separator; the path of a folder does not need one.
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace halfstep

// The window as the player left it, kept from one start to the next in a small text file in
// the user's config folder. The command line overrides a setting for one run without changing
// what is kept; what the player changes in the window is kept.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/user_folders.h"
#include "host/sdl/renderer_choice.h"

namespace halfstep {

struct WindowSettings {
  // The window's size when not fullscreen; 0 x 0 for three times the screen.
  int width = 0;
  int height = 0;
  bool fullscreen = false;
  bool integerScale = false;  // square pixels at whole multiples instead of 4:3
  RendererChoice renderer = RendererChoice::kAuto;

  bool operator==(const WindowSettings&) const = default;
};

// The smallest window shows the screen at its own size; the largest is beyond any display.
inline constexpr int kMinWindowWidth = 320;
inline constexpr int kMinWindowHeight = 200;
inline constexpr int kMaxWindowSide = 16384;

// What the command line says for one run, where it says anything.
struct SettingOverrides {
  std::optional<int> width;
  std::optional<int> height;
  std::optional<bool> fullscreen;
  std::optional<bool> integerScale;
  std::optional<RendererChoice> renderer;
};

WindowSettings Override(const WindowSettings& kept, const SettingOverrides& overrides);

// What to keep after a run that started as `atStart` and ended as `atEnd`: each setting the
// player changed during the run takes its new value, every other stays as it was kept, so a
// command-line override lasts for its run only.
WindowSettings KeepChanges(const WindowSettings& kept, const WindowSettings& atStart,
                           const WindowSettings& atEnd);

// The file's text, and back. Parsing answers the settings, or why the text is damaged.
std::string FormatSettings(const WindowSettings& settings);
struct ParsedSettings {
  WindowSettings settings;
  std::string damage;  // empty when the text is sound
};
ParsedSettings ParseSettings(std::string_view text);

// settings.ini in the user's config folder (user_folders.h); empty when there is none.
std::filesystem::path SettingsPath(const Environment& environment);

// Reads the kept settings: defaults when there is no file; defaults and one line on stderr
// when the file is damaged or unreadable (the next save writes it afresh).
WindowSettings LoadSettings(const std::filesystem::path& path);
// Writes them, making the folder if needed; a failure is one line on stderr, never fatal.
bool SaveSettings(const std::filesystem::path& path, const WindowSettings& settings);

}  // namespace halfstep

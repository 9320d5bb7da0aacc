/*
 * Turns window settings into text and back, and moves that text to and from disk. Loading goes
 * through ReadSmallFile and ParseSettings, which feeds ApplyLine one trimmed name and value at a
 * time; saving goes through FormatSettings. Damage travels as a message, empty meaning none, and
 * costs the whole file, so a caller never gets half of it. Override and KeepChanges touch no file:
 * one lays a run's overrides on the kept settings, the other folds a run's changes back into them.
 */
#include "app/settings.h"

#include <cerrno>
#include <charconv>
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>

namespace halfstep {
namespace {

// A settings file is a few lines; anything much bigger is not one.
constexpr std::uintmax_t kLargestFile = 64 * 1024;

// Each line has to begin with '#', or ParseSettings would take it for a setting and call the file
// damaged.
constexpr char kHeader[] =
    "# Halfstep keeps the window here as it was left. The command line overrides a setting for\n"
    "# one run; a damaged file is ignored and written afresh.\n";

// The '\r' is in the set so that a file with CRLF line ends parses the same. Text that is all
// blanks gives an empty view.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The number has to fill the whole text: "640" passes, while "640px", "+640" and empty text do
// not. A number too big for int comes back as an error, and "-5" parses but falls below the
// smallest side.
std::optional<int> ParseSide(std::string_view text, int smallest) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < smallest || value > kMaxWindowSide) return std::nullopt;
  return value;
}

std::optional<bool> ParseChoice(std::string_view text, std::string_view yes, std::string_view no) {
  if (text == yes) return true;
  if (text == no) return false;
  return std::nullopt;
}

// One "name = value" line applied to the settings; answers what is wrong with it, or "".
std::string ApplyLine(std::string_view name, std::string_view value, WindowSettings& settings) {
  if (name == "window-width" || name == "window-height") {
    const bool isWidth = name == "window-width";
    const auto side = ParseSide(value, isWidth ? kMinWindowWidth : kMinWindowHeight);
    if (!side) {
      return std::string(name) + " must be a whole number from " +
             std::to_string(isWidth ? kMinWindowWidth : kMinWindowHeight) + " to " +
             std::to_string(kMaxWindowSide);
    }
    (isWidth ? settings.width : settings.height) = *side;
  } else if (name == "fullscreen") {
    const auto choice = ParseChoice(value, "yes", "no");
    if (!choice) return "fullscreen must be yes or no";
    settings.fullscreen = *choice;
  } else if (name == "scaling") {
    const auto choice = ParseChoice(value, "integer", "aspect");
    if (!choice) return "scaling must be aspect or integer";
    settings.integerScale = *choice;
  } else if (name == "renderer") {
    const auto choice = ParseRendererChoice(value);
    if (!choice) return "renderer must be auto, software or gpu";
    settings.renderer = *choice;
  }
  // Any other name is a setting of a later version: left for it, harmless here.
  return {};
}

// When there is no text, why says the reason; otherwise it is left alone. The size is checked
// before reading, so an oversized file is not loaded into memory.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& path, std::string& why) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) {
    why = error.message();
    return std::nullopt;
  }
  if (size > kLargestFile) {
    why = "too large for a settings file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(in), {});
  // A stream that did not open yields empty text, which would pass for an empty but sound file, so
  // is_open is checked as well.
  if (in.bad() || !in.is_open()) {
    why = "cannot be read";
    return std::nullopt;
  }
  return text;
}

}  // namespace

WindowSettings Override(const WindowSettings& kept, const SettingOverrides& overrides) {
  WindowSettings settings = kept;
  if (overrides.width) settings.width = *overrides.width;
  if (overrides.height) settings.height = *overrides.height;
  if (overrides.fullscreen) settings.fullscreen = *overrides.fullscreen;
  if (overrides.integerScale) settings.integerScale = *overrides.integerScale;
  if (overrides.renderer) settings.renderer = *overrides.renderer;
  return settings;
}

// Compares the end with the start, not with what was kept. With 960 x 600 kept and a run started
// at 1280 x 800 by an override, ending at 1280 x 800 keeps 960 x 600, while ending at 1280 x 900
// keeps 1280 x 900.
WindowSettings KeepChanges(const WindowSettings& kept, const WindowSettings& atStart,
                           const WindowSettings& atEnd) {
  WindowSettings settings = kept;
  // The size is one setting: a window resized in one direction keeps both sides.
  if (atEnd.width != atStart.width || atEnd.height != atStart.height) {
    settings.width = atEnd.width;
    settings.height = atEnd.height;
  }
  if (atEnd.fullscreen != atStart.fullscreen) settings.fullscreen = atEnd.fullscreen;
  if (atEnd.integerScale != atStart.integerScale) settings.integerScale = atEnd.integerScale;
  if (atEnd.renderer != atStart.renderer) settings.renderer = atEnd.renderer;
  return settings;
}

std::string FormatSettings(const WindowSettings& settings) {
  std::string text = kHeader;
  // An unset size is left out because ParseSide refuses 0, and writing it would make the next load
  // reject the whole file.
  if (settings.width > 0 && settings.height > 0) {
    text += "window-width = " + std::to_string(settings.width) + "\n";
    text += "window-height = " + std::to_string(settings.height) + "\n";
  }
  text += std::string("fullscreen = ") + (settings.fullscreen ? "yes" : "no") + "\n";
  text += std::string("scaling = ") + (settings.integerScale ? "integer" : "aspect") + "\n";
  text += "renderer = " + std::string(RendererChoiceName(settings.renderer)) + "\n";
  return text;
}

ParsedSettings ParseSettings(std::string_view text) {
  ParsedSettings parsed;
  int lineNumber = 0;
  while (!text.empty() && parsed.damage.empty()) {
    // Counted before blank lines and comments are skipped, so the number in the message matches
    // what a text editor shows.
    ++lineNumber;
    const auto end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    // A last line without a newline is still read, since substr up to npos takes all that remains;
    // the empty view then ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    // The first '=' splits the line, so "a = b = c" has the name "a" and the value "b = c".
    const auto equals = line.find('=');
    const std::string why = equals == std::string_view::npos
                                ? "expected name = value"
                                : ApplyLine(Trim(line.substr(0, equals)),
                                            Trim(line.substr(equals + 1)), parsed.settings);
    if (!why.empty()) parsed.damage = "line " + std::to_string(lineNumber) + ": " + why;
  }
  // An accepted side is at least 320 or 200, so 0 here means that its line was absent. A file with
  // just one of the two counts as damaged.
  if (parsed.damage.empty() && (parsed.settings.width > 0) != (parsed.settings.height > 0)) {
    parsed.damage = "window-width and window-height go together";
  }
  // Lines before the bad one have already been applied, so the settings go back to the defaults as
  // a whole.
  if (!parsed.damage.empty()) parsed.settings = WindowSettings{};
  return parsed;
}

std::filesystem::path SettingsPath(const Environment& environment) {
  const std::filesystem::path folder = UserConfigFolder(environment);
  return folder.empty() ? folder : folder / "settings.ini";
}

WindowSettings LoadSettings(const std::filesystem::path& path) {
  std::error_code error;
  // No file yet is the usual first start: the defaults, silently.
  if (path.empty() || !std::filesystem::exists(path, error)) return {};
  std::string why;
  const std::optional<std::string> text = ReadSmallFile(path, why);
  const ParsedSettings parsed = text ? ParseSettings(*text) : ParsedSettings{{}, why};
  if (!parsed.damage.empty()) {
    std::cerr << "halfstep: ignoring the settings in " << path.string() << " (" << parsed.damage
              << ")\n";
  }
  return parsed.settings;
}

bool SaveSettings(const std::filesystem::path& path, const WindowSettings& settings) {
  if (path.empty()) return false;
  std::error_code error;
  // Written beside the old file and renamed over it, so a failed write keeps the old one.
  std::filesystem::path fresh = path;
  // Appends to the file name and does not add a path part, giving settings.ini.new for
  // settings.ini. Staying in the same folder lets the rename replace the old file in one step.
  fresh += ".new";
  std::filesystem::create_directories(path.parent_path(), error);
  if (!error) {
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    // The stream does not keep the reason for a failed open, so it is taken from errno before
    // another call can change it. The check after close leaves this error in place.
    if (!out.is_open()) error.assign(errno, std::generic_category());
    out << FormatSettings(settings);
    // Closing flushes what is still buffered, so a full disk shows in the stream's state before
    // the rename can replace the old file.
    out.close();
    if (!out && !error) error = std::make_error_code(std::errc::io_error);
  }
  if (!error) std::filesystem::rename(fresh, path, error);
  if (error) {
    std::error_code ignored;
    // Uses its own error code so that the message below still gives the first failure.
    std::filesystem::remove(fresh, ignored);
    std::cerr << "halfstep: cannot keep the window settings in " << path.string() << " ("
              << error.message() << ")\n";
    return false;
  }
  return true;
}

}  // namespace halfstep

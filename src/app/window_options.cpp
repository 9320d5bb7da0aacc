/*
 * Turns the window program's command-line arguments into a WindowOptions and holds the usage text.
 * ParseWindowOptions walks the list once from left to right; an option that takes a value consumes
 * the argument after it, and a repeated option keeps its last setting. Display choices go into
 * overrides, the rest into fields of their own. Input it cannot accept is thrown as a
 * WindowUsageError, so a caller gets either a finished result or an exception, not half-filled
 * options.
 */
#include "app/window_options.h"

#include <charconv>

namespace halfstep {

const char* const kWindowUsage =
    "usage: halfstep [--data DIR] [--save-dir DIR] [--fullscreen | --windowed]\n"
    "                [--integer-scale | --aspect-scale] [--window-size WIDTHxHEIGHT]\n"
    "                [--renderer software|gpu|auto] [--no-gamepad] [--help] [--version]\n"
    "\n"
    "  --data DIR          the gamedata folder (default: gamedata beside the program, else the\n"
    "                      installed gamedata)\n"
    "  --save-dir DIR      the folder of the save file, made if missing (default: the gamedata\n"
    "                      folder, or ~/.local/share/halfstep for the installed gamedata or\n"
    "                      where the gamedata folder cannot be written)\n"
    "  --fullscreen        start in desktop fullscreen; --windowed starts in a window\n"
    "  --integer-scale     square pixels at whole multiples; --aspect-scale the 4:3 shape\n"
    "  --window-size WxH   the window's size, at least 320x200\n"
    "  --renderer R        software: the processor draws the window; gpu: the graphics card\n"
    "                      does; auto (the default): the graphics card when there is a real one\n"
    "  --no-gamepad        leave game controllers alone\n"
    "  --help, --version   show this text, or the version, and exit\n"
    "\n"
    "The window is kept as it was left in ~/.config/halfstep/settings.ini; these options change\n"
    "it for one run only. Alt+Enter switches fullscreen, F10 the scaling, and F12 saves a\n"
    "screenshot as halfstep-NNN.png in the current folder.\n";

namespace {

// "1280x960": two whole numbers within the window limits.
std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text) {
  int width = 0;
  int height = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars skips no leading blanks and takes no plus sign, so " 640x480" and "+640x480" fail
  // here. A number too large for int is reported as an error as well.
  auto [afterWidth, widthError] = std::from_chars(begin, end, width);
  // The test against end must come before the separator is read: for "640" afterWidth equals end
  // and points at no character.
  if (widthError != std::errc() || afterWidth == end || (*afterWidth != 'x' && *afterWidth != 'X'))
    return std::nullopt;
  auto [afterHeight, heightError] = std::from_chars(afterWidth + 1, end, height);
  // Requiring the height to finish the text rejects trailing characters, as in "640x480px".
  if (heightError != std::errc() || afterHeight != end) return std::nullopt;
  // A minus sign does parse, so "-640x480" gets this far and is turned away by the lower limit.
  if (width < kMinWindowWidth || height < kMinWindowHeight || width > kMaxWindowSide ||
      height > kMaxWindowSide)
    return std::nullopt;
  return std::pair{width, height};
}

}  // namespace

WindowOptions ParseWindowOptions(const std::vector<std::string>& arguments) {
  WindowOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Steps i onto the value, so the loop does not read it again as an option. The value is taken
    // whatever it looks like: "--data --help" names a folder called "--help". The reference
    // argument still means the option itself after the step.
    auto value = [&]() -> const std::string& {
      if (i + 1 == arguments.size()) throw WindowUsageError{argument + " needs a value"};
      return arguments[++i];
    };
    if (argument == "--help" || argument == "-h") {
      options.help = true;
      // Returning at once leaves later arguments unchecked, while a bad argument before this one
      // has already thrown.
      return options;
    } else if (argument == "--version") {
      options.version = true;
      return options;
    } else if (argument == "--data") {
      options.dataDir = value();
    } else if (argument == "--save-dir") {
      options.saveDir = value();
    } else if (argument == "--fullscreen" || argument == "--windowed") {
      options.overrides.fullscreen = argument == "--fullscreen";
    } else if (argument == "--integer-scale" || argument == "--aspect-scale") {
      options.overrides.integerScale = argument == "--integer-scale";
    } else if (argument == "--window-size") {
      const std::string& text = value();
      const auto size = ParseWindowSize(text);
      if (!size) {
        // The limits are written out in this text, so it must be changed together with the
        // constants ParseWindowSize tests.
        throw WindowUsageError{
            "--window-size needs WIDTHxHEIGHT from 320x200 to 16384x16384, not '" + text + "'"};
      }
      options.overrides.width = size->first;
      options.overrides.height = size->second;
    } else if (argument == "--renderer") {
      const std::string& name = value();
      const auto choice = ParseRendererChoice(name);
      if (!choice)
        throw WindowUsageError{"--renderer needs software, gpu or auto, not '" + name + "'"};
      options.overrides.renderer = *choice;
    } else if (argument == "--no-gamepad") {
      options.gamepad = false;
    } else {
      throw WindowUsageError{"unknown option '" + argument + "'"};
    }
  }
  return options;
}

}  // namespace halfstep

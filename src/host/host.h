// The platform seam: everything the game needs from the machine it runs on.
// The game is written as blocking loops; a host only shows frames, hands out
// keys in the order they were typed, and tells and waits for time.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <string>

namespace halfstep {

inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 200;

// One picture of the screen: palette indices row by row, and the palette as
// 256 x (red, green, blue) levels 0..63.
struct Frame {
  std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels{};
  std::array<std::uint8_t, 256 * 3> palette{};
};

// Thrown wherever the game ends the program at once (End Game, Escape while
// walking, the end of the closing pictures, the window being closed). The
// program's main catches it and exits cleanly.
class ProgramEnded : public std::exception {
 public:
  const char* what() const noexcept override { return "the program ended"; }
};

class Host {
 public:
  virtual ~Host() = default;
  // Shows the frame. Called only when it changed.
  virtual void Present(const Frame& frame) = 0;
  // Oldest waiting key text ("" if none); never blocks. Ordinary keys are
  // one character; arrows are character 0 followed by H, P, K or M.
  virtual std::string PollKey() = 0;
  // Sleeps until the given monotonic time, whatever input arrives meanwhile: keys typed
  // wait in order for later polls.
  virtual void WaitUntil(double monotonicSeconds) = 0;
  // Sleeps until a key is waiting or the given monotonic time has come, whichever is first.
  virtual void WaitForInput(double monotonicSeconds) = 0;
  // Sleeps until a key is waiting. The game has nothing to do before then: it draws nothing
  // and reads no clock until its next poll, so it cannot tell how long the sleep was.
  // pacedUntil is when a poll at the retrace rate would have looked again; a host whose clock
  // moves only when the game waits moves it that far and no further.
  virtual void WaitForKey(double pacedUntil) = 0;
  virtual double MonotonicSeconds() = 0;
  // Seconds since local midnight.
  virtual double TimeOfDaySeconds() = 0;
};

// The key texts of the four arrows.
inline const std::string kKeyUp{'\0', 'H'};
inline const std::string kKeyDown{'\0', 'P'};
inline const std::string kKeyLeft{'\0', 'K'};
inline const std::string kKeyRight{'\0', 'M'};
inline const std::string kKeyEscape{'\x1b'};
inline const std::string kKeyEnter{'\r'};
inline const std::string kKeyBackspace{'\b'};
inline const std::string kKeyTab{'\t'};

}  // namespace halfstep

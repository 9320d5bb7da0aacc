// Game controllers: the mapping as the window host hands it to the game (synthetic controller
// events under the dummy video driver), plugging one in and out (SDL's virtual controllers),
// and the direction pacing on a clock of the test's own.
#include <SDL.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "host/sdl/gamepad_keys.h"
#include "host/sdl/sdl_host.h"

namespace halfstep {
namespace {

constexpr SDL_JoystickID kPad = 7;

void PushButton(SDL_GameControllerButton button, bool pressed, SDL_JoystickID pad = kPad) {
  SDL_Event event{};
  event.type = pressed ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  event.cbutton.which = pad;
  event.cbutton.button = static_cast<Uint8>(button);
  event.cbutton.state = pressed ? SDL_PRESSED : SDL_RELEASED;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PushAxis(SDL_GameControllerAxis axis, Sint16 value) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERAXISMOTION;
  event.caxis.which = kPad;
  event.caxis.axis = static_cast<Uint8>(axis);
  event.caxis.value = value;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

std::vector<std::string> Drain(Host& host) {
  std::vector<std::string> keys;
  for (std::string key = host.PollKey(); !key.empty(); key = host.PollKey()) keys.push_back(key);
  return keys;
}

class GamepadHostTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The dummy window never has the focus, and SDL drops controller input without it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    host_ = std::make_unique<SdlHost>();
  }
  std::unique_ptr<SdlHost> host_;
};

TEST_F(GamepadHostTest, ButtonsTypeTheGameKeysAndNothingElse) {
  struct Case {
    SDL_GameControllerButton button;
    std::string typed;
  };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_A, "a"},
      {SDL_CONTROLLER_BUTTON_B, "s"},
      {SDL_CONTROLLER_BUTTON_Y, "w"},
      {SDL_CONTROLLER_BUTTON_X, "c"},
      {SDL_CONTROLLER_BUTTON_START, "w"},
      {SDL_CONTROLLER_BUTTON_BACK, ""},
      {SDL_CONTROLLER_BUTTON_GUIDE, ""},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, ""},
      {SDL_CONTROLLER_BUTTON_RIGHTSTICK, ""},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, kKeyUp},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kKeyDown},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kKeyLeft},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kKeyRight},
  };
  for (const Case& c : cases) {
    PushButton(c.button, true);
    PushButton(c.button, false);
    const std::vector<std::string> expected =
        c.typed.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.typed};
    EXPECT_EQ(Drain(*host_), expected) << "button " << c.button;
  }
}

TEST_F(GamepadHostTest, NoButtonEndsTheProgram) {
  for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
    PushButton(static_cast<SDL_GameControllerButton>(button), true);
  }
  std::vector<std::string> typed;
  ASSERT_NO_THROW(typed = Drain(*host_));
  for (const std::string& key : typed) EXPECT_NE(key, kKeyEscape);
}

TEST_F(GamepadHostTest, TheLeftStickWalksOutsideItsDeadZone) {
  PushAxis(SDL_CONTROLLER_AXIS_LEFTX, 9000);  // resting a little off centre
  EXPECT_EQ(Drain(*host_), std::vector<std::string>{});
  PushAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
  PushAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  PushAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
  PushAxis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);  // the right stick is not for walking
  EXPECT_EQ(Drain(*host_), (std::vector<std::string>{kKeyRight, kKeyUp}));
}

TEST_F(GamepadHostTest, AHeldDirectionRepeatsAndWakesTheHostsWait) {
  PushButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  EXPECT_EQ(Drain(*host_), std::vector<std::string>{kKeyRight});
  // Far enough off that returning before it means the repeat woke the wait.
  const double deadline = host_->MonotonicSeconds() + 30.0;
  host_->WaitForInput(deadline);
  EXPECT_LT(host_->MonotonicSeconds(), deadline);
  EXPECT_EQ(Drain(*host_), std::vector<std::string>{kKeyRight});
}

TEST_F(GamepadHostTest, LosingTheFocusStopsAHeldDirection) {
  PushButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
  EXPECT_EQ(Drain(*host_), std::vector<std::string>{kKeyUp});
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  ASSERT_EQ(SDL_PushEvent(&focus), 1) << SDL_GetError();
  host_->WaitUntil(host_->MonotonicSeconds() + PadKeys::kRepeatDelay + 0.1);
  EXPECT_EQ(Drain(*host_), std::vector<std::string>{});
}

TEST_F(GamepadHostTest, AControllerPluggedInWhilePlayingIsHeardAndMayBeUnplugged) {
  const int device = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  SDL_Joystick* joystick = nullptr;
  EXPECT_EQ(Drain(*host_), std::vector<std::string>{});  // the host opens it here
  joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(joystick, nullptr) << "the host did not open the controller";

  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
  EXPECT_EQ(Drain(*host_), (std::vector<std::string>{"a", kKeyLeft}));

  // Unplugged while an arrow is held: no repeats afterwards, and the game goes on.
  ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
  EXPECT_NO_THROW(host_->WaitUntil(host_->MonotonicSeconds() + PadKeys::kRepeatDelay + 0.1));
  EXPECT_EQ(Drain(*host_), std::vector<std::string>{});
}

TEST(GamepadOff, TurnedOffNoJoystickSubsystemStarts) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  SdlHostOptions options;
  options.gamepad = false;
  SdlHost host(options);
  EXPECT_FALSE(SDL_WasInit(SDL_INIT_GAMECONTROLLER));
  EXPECT_FALSE(SDL_WasInit(SDL_INIT_JOYSTICK));
}

// The pacing, on a clock the test moves by hand.
class PadKeysTest : public testing::Test {
 protected:
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    while (!queue_.Empty()) taken.push_back(queue_.Pop());
    return taken;
  }
  PadKeys pad_;
  KeyQueue queue_;
};

TEST_F(PadKeysTest, AHeldDirectionRepeatsLikeAHeldKey) {
  pad_.Button(kPad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true, 10.0, queue_);
  EXPECT_EQ(Take(), std::vector<std::string>{kKeyDown});
  EXPECT_DOUBLE_EQ(pad_.NextRepeat(), 10.0 + PadKeys::kRepeatDelay);
  pad_.Repeat(10.0 + PadKeys::kRepeatDelay - 0.001, queue_);
  EXPECT_TRUE(queue_.Empty());
  pad_.Repeat(10.0 + PadKeys::kRepeatDelay, queue_);
  EXPECT_EQ(Take(), std::vector<std::string>{kKeyDown});
  pad_.Repeat(10.0 + PadKeys::kRepeatDelay + PadKeys::kRepeatInterval, queue_);
  EXPECT_EQ(Take(), std::vector<std::string>{kKeyDown});
  pad_.Button(kPad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, false, 11.0, queue_);
  pad_.Repeat(20.0, queue_);
  EXPECT_TRUE(queue_.Empty());
}

TEST_F(PadKeysTest, RepeatsAreTakenOnlyWhileTheGameKeepsUp) {
  pad_.Axis(kPad, SDL_CONTROLLER_AXIS_LEFTX, -32768, 0.0, queue_);
  // The game is busy for two seconds and takes no key: no backlog of repeats builds up.
  for (double t = 0.5; t < 2.0; t += 0.01) pad_.Repeat(t, queue_);
  EXPECT_EQ(Take(), (std::vector<std::string>{kKeyLeft}));
  pad_.Repeat(2.0 + PadKeys::kRepeatInterval, queue_);
  EXPECT_EQ(Take(), (std::vector<std::string>{kKeyLeft}));
}

TEST_F(PadKeysTest, OnlyTheDirectionPressedLastRepeats) {
  pad_.Button(kPad, SDL_CONTROLLER_BUTTON_DPAD_UP, true, 0.0, queue_);
  pad_.Button(kPad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true, 0.2, queue_);
  EXPECT_EQ(Take(), (std::vector<std::string>{kKeyUp, kKeyRight}));
  pad_.Button(kPad, SDL_CONTROLLER_BUTTON_DPAD_UP, false, 0.3, queue_);  // changes nothing
  pad_.Repeat(0.7, queue_);
  EXPECT_EQ(Take(), (std::vector<std::string>{kKeyRight}));
  pad_.Button(kPad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false, 0.8, queue_);
  pad_.Repeat(5.0, queue_);
  EXPECT_TRUE(queue_.Empty());
  EXPECT_EQ(pad_.NextRepeat(), std::numeric_limits<double>::infinity());
}

TEST_F(PadKeysTest, UnpluggingOrLosingTheFocusLetsGoOfTheHeldDirection) {
  pad_.Button(kPad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true, 0.0, queue_);
  EXPECT_EQ(Take(), (std::vector<std::string>{kKeyLeft}));
  pad_.Forget(kPad + 1);  // another controller: this one still holds left
  pad_.Repeat(0.5, queue_);
  EXPECT_EQ(Take(), (std::vector<std::string>{kKeyLeft}));
  pad_.Forget(kPad);
  pad_.Repeat(5.0, queue_);
  EXPECT_TRUE(queue_.Empty());

  pad_.Axis(kPad, SDL_CONTROLLER_AXIS_LEFTY, 32767, 6.0, queue_);
  EXPECT_EQ(Take(), (std::vector<std::string>{kKeyDown}));
  pad_.ReleaseAll();
  pad_.Repeat(9.0, queue_);
  EXPECT_TRUE(queue_.Empty());
}

// The stick, moved in steps (x, y): which arrows each step presses.
TEST_F(PadKeysTest, TheStickTakesADirectionOnceAndDoesNotChatter) {
  struct Step {
    int x, y;
    std::vector<std::string> pressed;
  };
  const Step steps[] = {
      {PadKeys::kStickPress - 1, 0, {}},       // inside the dead zone
      {PadKeys::kStickPress, 0, {kKeyRight}},  // leaves it
      {PadKeys::kStickRelease, 0, {}},         // eases back: still held
      {PadKeys::kStickPress + 500, 0, {}},     // pushed again: no new press
      {PadKeys::kStickRelease - 1, 0, {}},     // let go ...
      {PadKeys::kStickPress, 0, {kKeyRight}},  // ... so this presses anew
      {20000, 20000, {}},                      // a diagonal keeps what it had
      {20000, -21000, {}},                     // and wobbling on it too
      {9000, -30000, {kKeyUp}},                // clearly swung to the other axis
      {-30000, -14000, {kKeyLeft}},            // through to the far side
      {0, 0, {}},                              // back to rest
  };
  for (const Step& step : steps) {
    pad_.Axis(kPad, SDL_CONTROLLER_AXIS_LEFTX, step.x, 0.0, queue_);
    pad_.Axis(kPad, SDL_CONTROLLER_AXIS_LEFTY, step.y, 0.0, queue_);
    EXPECT_EQ(Take(), step.pressed) << "stick at " << step.x << ", " << step.y;
  }
}

}  // namespace
}  // namespace halfstep

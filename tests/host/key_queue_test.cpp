#include "host/sdl/key_queue.h"

#include <gtest/gtest.h>

#include <string>

namespace halfstep {
namespace {

TEST(KeyQueue, GivesKeysBackInTheOrderTyped) {
  KeyQueue queue;
  EXPECT_EQ(queue.Pop(), "");
  queue.Push("a", false);
  queue.Push(std::string{'\0', 'P'}, false);
  queue.Push("\x1b", false);
  EXPECT_EQ(queue.Pop(), "a");
  EXPECT_EQ(queue.Pop(), std::string({'\0', 'P'}));
  EXPECT_EQ(queue.Pop(), "\x1b");
  EXPECT_EQ(queue.Pop(), "");
}

TEST(KeyQueue, IgnoresKeysWithoutText) {
  KeyQueue queue;
  EXPECT_FALSE(queue.Push("", false));
  EXPECT_TRUE(queue.Empty());
}

TEST(KeyQueue, DropsKeysTypedPastItsCapacityAndKeepsTheEarlierOnes) {
  KeyQueue queue;
  for (std::size_t i = 0; i < KeyQueue::kCapacity; ++i) {
    EXPECT_TRUE(queue.Push(std::string(1, static_cast<char>('a' + i)), false));
  }
  EXPECT_FALSE(queue.Push("z", false));
  EXPECT_EQ(queue.Size(), KeyQueue::kCapacity);
  EXPECT_EQ(queue.Pop(), "a");
  EXPECT_TRUE(queue.Push("z", false));  // room again once the game took one
  std::string last;
  while (!queue.Empty()) last = queue.Pop();
  EXPECT_EQ(last, "z");
}

TEST(KeyQueue, TakesRepeatsOnlyWhileTheGameKeepsUp) {
  KeyQueue queue;
  const std::string down{'\0', 'P'};
  queue.Push(down, false);
  // A held arrow repeats faster than the walker steps: the backlog stays at one
  // key, so letting go stops the walker at once.
  for (int i = 0; i < 30; ++i) queue.Push(down, true);
  EXPECT_EQ(queue.Size(), 1u);
  queue.Pop();
  EXPECT_TRUE(queue.Push(down, true));
  // A fresh press still queues behind a waiting repeat.
  EXPECT_TRUE(queue.Push("a", false));
  EXPECT_EQ(queue.Size(), 2u);
}

}  // namespace
}  // namespace halfstep

// The limits of every party statistic and of the gold, and sums that never wrap.
#pragma once

#include <cstdint>

namespace halfstep {

class Game;
struct PartyMember;

inline constexpr std::int16_t kMaxHPShown = 9999;  // HP is held to this, then to MaxHP
inline constexpr std::int16_t kStatLimit = 999;    // MP, Str, Agi and Mpow
inline constexpr std::int32_t kEXPNextLimit = 1000000;
inline constexpr float kGoldLimit = 9999999.0f;

// Holds HP, MP, Str, Agi, Mpow and EXPNext of members 1..3, and the gold, to their limits.
// Nothing is raised to a lower bound.
void ClampStats(Game& g);

// Member m of 1..3; a number outside that range reads as the nearest member.
PartyMember& MemberAt(Game& g, int m);

// value + amount, held inside the 16-bit range instead of wrapping (MaxHP and MaxMP grow
// without a limit of their own, so this is where they stop).
std::int16_t AddSaturated(std::int16_t value, int amount);

}  // namespace halfstep

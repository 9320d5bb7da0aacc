// The trainer: teaches each member the trainer spell, into spell slot 10, once the member's
// level reaches what the trainer asks for; every refusal asks one level more.
#pragma once

namespace halfstep {

class Game;

// The trainer spell of member 1, 2 or 3.
int TrainerSpellOf(int member);
// The whole visit; called on a cleared screen.
void Trainer(Game& g);

}  // namespace halfstep

#pragma once

#include "support/player/player.h"

// The Arcade's ground floor is one chapter: from the hall a player goes out to the prize rooms and comes back
// with what they give, so the rooms are played in the order in which the hall sends a player to them.

namespace walkthrough {

// The prize rooms, each from the hall and back to it.
void SpinTheWheel(Player& player);
void OpenTheTrunk(Player& player);
void ShootTheBalloons(Player& player);

}  // namespace walkthrough

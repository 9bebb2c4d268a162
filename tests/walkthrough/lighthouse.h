#pragma once

#include <string>

#include "support/player/player.h"

namespace walkthrough {

/// Waits for the boy to read out the keeper's score card as it prints, and keeps what he read.
void ReadTheScoreCard(Player& player);
/// The number read off the score card, for the watch room's computer.
std::string& ScoreCard();

}  // namespace walkthrough

#pragma once

#include "game/stagecraft/stagecraft.h"

namespace stagecraft {

/// Makes every sound at and below an object follow the player's effect volume.
void ManageSoundsOf(Object& object);

/// Plays the audio source on an object.
void PlaySound(const Object& object);

}  // namespace stagecraft

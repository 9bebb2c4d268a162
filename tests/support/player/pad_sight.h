#pragma once

// What a player with a pad reads off the screen: which way of the stick a button stands for, and how a
// close-up shows which of its things is chosen.

#include <optional>
#include <string_view>
#include <utility>

#include "engine/input/input.h"
#include "support/player/sight.h"

namespace walkthrough {

/// An action game's arrow buttons stand for the stick, with a pad in hand, whichever way they are turned;
/// so do the arrow keys of a machine in a close-up, and a timed prompt that shows a way of the stick.
std::optional<std::pair<engine::PadAxis, float>> StickFor(const Object& thing);
/// A close-up that offers a row of things to choose from with an arrow over the one that the stick points
/// at, such as the Marvellos' cups, has the arrow beside the row.
Object* PointingArrow(const Object& thing);
/// An action game's buttons that fire, or that go for A.
bool IsGameButton(const Object& thing);
/// A shown thing drawn with a picture whose name ends so, in the close-up that holds the thing, if any.
const Object* PictureAbove(const Object& thing, std::string_view ending);
/// A close-up whose parts are chosen by a marker drawn over the chosen one, rather than by a highlight
/// around it: the marker, if the thing's close-up has one.
const Object* MarkerOver(const Object& thing);
/// Whether the marker is over the thing: of it and the things beside it, the thing is nearest.
bool IsMarked(const Object& thing, const Object& marker);
/// The bag and the save slots confirm their choice on A, without a highlight of their own.
bool IsPanelConfirm(const Object& thing);

}  // namespace walkthrough

#pragma once

#include <string>
#include <string_view>

#include "engine/core/core.h"

// What a player can tell from the screen alone.

namespace walkthrough {

using engine::Object;
using engine::Vec2;

/// A thing of the scene, or of what lasts between scenes, by its path; null if there is none.
Object* Look(std::string_view path);

/// The name of the picture that the thing is drawn with, such as "UI/panel#plate"; empty for none.
std::string PictureOf(const Object& thing);

/// Whether an icon of the bag shows that item's picture.
bool ShowsItem(const Object& icon, int item);

/// Where the thing is drawn on the screen.
Vec2 ScreenPointOf(const Object& thing);

/// The highlight drawn nearest to the thing in the interface, or null if none is drawn there.
Object* NearestHighlight(const Object& thing);
/// Whether a highlight is drawn over the thing, or over one of its parts.
bool IsHighlighted(const Object& thing);

/// Whether an action game shows its buttons, ready to be played.
bool ShowsGameControls();
/// Whether a timed prompt asks for an answer.
bool ShowsPrompt();

/// Whether the screen is dark between scenes, or still fading in or out.
bool IsScreenCovered();

/// The panels that are open, for a message.
std::string DescribeInterface();

}  // namespace walkthrough

/*
 * Works out, from the names, pictures and positions of things on the screen, how a pad has to work
 * them. Before a press the pad's hands ask StickFor, IsGameButton and PointingArrow in that order,
 * and before moving a choice PictureAbove and then MarkerOver; the first that answers settles the
 * method. Nothing is kept between calls, so an answer holds only for the screen as it stands.
 */
#include "support/player/pad_sight.h"

#include <cmath>

namespace walkthrough {

using namespace engine;

namespace {

/// A timed prompt's picture of the stick pushed one way.
std::optional<std::pair<PadAxis, float>> PromptedStick(const Object& thing) {
  std::optional<std::pair<PadAxis, float>> stick;
  const_cast<Object&>(thing).Walk([&](Object& part) {
    if (!part.IsActive()) return;
    const std::string picture = PictureOf(part);
    if (picture == "UI/clickButton#rockerLeft") stick = std::pair{PadAxis::kLeftX, -1.f};
    if (picture == "UI/clickButton#rockerRight") stick = std::pair{PadAxis::kLeftX, 1.f};
    if (picture == "UI/clickButton#rockerUp") stick = std::pair{PadAxis::kLeftY, 1.f};
    if (picture == "UI/clickButton#rockerDown") stick = std::pair{PadAxis::kLeftY, -1.f};
  });
  return stick;
}

}  // namespace

std::optional<std::pair<PadAxis, float>> StickFor(const Object& thing) {
  const std::string picture = PictureOf(thing);
  if (picture == "controls#left" || picture == "controls#right") {
    // The angle is in degrees. A "controls#right" arrow turned by 90 points along (0, 1), so the
    // stick goes up; "controls#left" turned as much points along (0, -1), so it goes down.
    const float turn = thing.LocalAngle() * 3.14159265f / 180;
    const float along = picture == "controls#left" ? -1.f : 1.f;
    const Vec2 way(along * std::cos(turn), along * std::sin(turn));
    if (std::abs(way.x) >= std::abs(way.y)) return std::pair{PadAxis::kLeftX, way.x > 0 ? 1.f : -1.f};
    return std::pair{PadAxis::kLeftY, way.y > 0 ? 1.f : -1.f};
  }
  const std::string& name = thing.Name();
  if (name == "left") return std::pair{PadAxis::kLeftX, -1.f};
  if (name == "right") return std::pair{PadAxis::kLeftX, 1.f};
  if (name == "up") return std::pair{PadAxis::kLeftY, 1.f};
  if (name == "down") return std::pair{PadAxis::kLeftY, -1.f};
  return PromptedStick(thing);
}

Object* PointingArrow(const Object& thing) {
  // Where a highlight is found for the thing, the choice goes by that instead. The arrow is looked
  // up under the grandparent, so both parents are tested before Parent() is followed.
  if (NearestHighlight(thing) || !thing.TryParent() || !thing.Parent().TryParent()) return nullptr;
  Object* arrow = thing.Parent().Parent().TryChild("arrow");
  return arrow && arrow->IsActive() ? arrow : nullptr;
}

bool IsGameButton(const Object& thing) {
  const std::string picture = PictureOf(thing);
  return picture == "controls#shot" || picture == "controls#jump" || thing.Name() == "ok" ||
         thing.Name() == "shot";
}

const Object* PictureAbove(const Object& thing, std::string_view ending) {
  const Object* found = nullptr;
  for (Object* level = const_cast<Object&>(thing).TryParent(); level && !found; level = level->TryParent()) {
    level->Walk([&](Object& candidate) {
      // The walk cannot be stopped from here, so testing `found` keeps the first match; the climb
      // ends at the innermost level that holds one.
      if (!found && candidate.IsShown() && PictureOf(candidate).ends_with(ending)) found = &candidate;
    });
  }
  return found;
}

const Object* MarkerOver(const Object& thing) {
  if (NearestHighlight(thing)) return nullptr;
  const Object* marker = nullptr;
  for (Object* level = const_cast<Object&>(thing).TryParent(); level && !marker; level = level->TryParent()) {
    level->Walk([&](Object& candidate) {
      if (!marker && candidate.IsActive() && PictureOf(candidate).ends_with("#marker")) marker = &candidate;
    });
  }
  return marker;
}

bool IsMarked(const Object& thing, const Object& marker) {
  const Vec2 at = ScreenPointOf(marker);
  const float distance = glm::distance(ScreenPointOf(thing), at);
  // The thing is among these children and ties with itself, so only a strictly nearer neighbour
  // rules it out: with the thing 30 from the marker, a neighbour at 12 gives false, one at 30 does
  // not.
  for (const Object& other : thing.Parent().Children()) {
    if (glm::distance(ScreenPointOf(other), at) < distance) return false;
  }
  return true;
}

bool IsPanelConfirm(const Object& thing) {
  const std::string& panel = thing.Parent().Name();
  return thing.Name() == "confirm" && (panel == "bag" || panel == "save");
}

}  // namespace walkthrough

#include "support/player/sight.h"

#include <limits>

#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picking.h"

namespace walkthrough {

using namespace engine;

namespace {

/// Closer than this on the screen counts as the same place.
constexpr float kSamePlace = 6;

/// The pictures that mark a choice: the plates' glow, the slots' frame, and the rings of hints and cells.
bool IsHighlightPicture(const Object& thing) {
  const std::string picture = PictureOf(thing);
  return picture.find("ighlight") != std::string::npos || picture.ends_with("#ring");
}

/// Whether something outside `scope` lies over the thing: what a press there would reach belongs elsewhere.
bool IsCovered(const Object& thing, const Object& scope) {
  const Object* top = PickInterfaceAt(LocalToScreen(thing));
  return top && !top->IsWithin(scope);
}

}  // namespace

std::string PictureOf(const Object& thing) {
  const SpriteRenderer* renderer = thing.TryGet<SpriteRenderer>();
  return renderer ? renderer->sprite.Name() : "";
}

Object* Look(std::string_view path) {
  if (Object* found = SceneRoot().TryChild(path)) return found;
  return PersistentRoot().TryChild(path);
}

bool ShowsItem(const Object& icon, int item) {
  const std::string picture = PictureOf(icon);
  return icon.IsActive() && picture.find("itemsIcon") != std::string::npos &&
         (picture.ends_with(fmt::format("#{}", item)) || picture.ends_with(fmt::format("/{}", item)));
}

Vec2 ScreenPointOf(const Object& thing) { return LocalToScreen(thing); }

Object* NearestHighlight(const Object& thing) {
  const Vec2 place = ScreenPointOf(thing);
  // From the thing outwards, up to its canvas: the first highlights found belong to its panel.
  for (Object* level = const_cast<Object*>(&thing); level; level = level->TryParent()) {
    Object* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    level->Walk([&](Object& candidate) {
      if (!candidate.IsActive() || !IsHighlightPicture(candidate)) return;
      // Over the whole canvas, a highlight must not lie under another panel.
      if (IsCovered(candidate, level->TryGet<Canvas>() ? candidate.Parent() : *level)) return;
      const float distance = glm::distance(ScreenPointOf(candidate), place);
      if (distance < best) best = distance, nearest = &candidate;
    });
    if (nearest || level->TryGet<Canvas>()) return nearest;
  }
  return nullptr;
}

bool IsHighlighted(const Object& thing) {
  const Object* highlight = NearestHighlight(thing);
  return highlight && glm::distance(ScreenPointOf(*highlight), ScreenPointOf(thing)) < kSamePlace;
}

bool ShowsGameControls() {
  bool shown = false;
  SceneRoot().Walk([&](Object& thing) {
    if (shown || !thing.IsActive()) return;
    // With a pad in hand the buttons give way to the glyphs of the pad's own.
    const std::string picture = PictureOf(thing);
    shown = picture.starts_with("controls#") ||
            (thing.Name() == "glyph" && picture.starts_with("UI/clickButton#"));
  });
  return shown;
}

bool ShowsPrompt() {
  bool shown = false;
  SceneRoot().Walk([&](Object& thing) {
    if (!shown && thing.IsActive() && PictureOf(thing).starts_with("UI/clickButton#")) shown = true;
  });
  return shown;
}

bool IsScreenCovered() {
  const Object* mask = Look("Main Camera/blackMask");
  return mask && mask->IsActive() && mask->Get<SpriteRenderer>().color.a > 0.05f;
}

std::string DescribeInterface() {
  std::string open;
  if (Object* canvas = PersistentRoot().TryChild("Canvas")) {
    for (const Object& panel : canvas->Children()) {
      if (panel.IsActive()) open += (open.empty() ? "shown: " : ", ") + panel.Name();
    }
  }
  return open.empty() ? "nothing shown" : open;
}

}  // namespace walkthrough

#include "engine/ui/picking.h"

#include "engine/core/screen.h"
#include "engine/physics/queries.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// The points that PressPointOf tries lie on this many rings around the middle.
constexpr int kRings = 8;
/// How far from the middle of its pictures, in shares of their width and height, a press at a thing may land:
/// a person aims at the middle of what they see.
constexpr float kAimedReach = 0.25f;
/// Over a box that nothing is drawn in, nearly to its edges.
constexpr float kBlindReach = 0.47f;
/// Less opaque than this, a picture is not seen.
constexpr float kUnseen = 0.02f;

bool Listens(Object& object) {
  return object.Tell<PointerListener>([](PointerListener&) {});
}

/// The points that a press at a box may try, middle first and then ring by ring, to `reach` shares from it.
template <class Try>
std::optional<Vec2> Search(const Box& box, float reach, Try&& try_at) {
  for (int ring = 0; ring < kRings; ++ring) {
    for (int y = -ring; y <= ring; ++y) {
      for (int x = -ring; x <= ring; x += std::abs(y) == ring ? 1 : 2 * ring) {
        if (const std::optional<Vec2> found = try_at(box.At(0.5f + Vec2(x, y) * reach / (kRings - 1.f))))
          return found;
      }
    }
  }
  return std::nullopt;
}

void AddPictures(const Object& object, const Object& part, Drawn drawn, std::vector<Box>& boxes) {
  if (drawn == Drawn::kShown && !part.IsActive()) return;
  if (&part != &object && (TakesPresses(part) || part.TryGet<Canvas>())) return;
  const Transform to_object = object.ToWorld().Inverse() * part.ToWorld();
  for (const Component& component : part.Components()) {
    const auto* drawable = dynamic_cast<const Drawable*>(&component);
    if (!drawable || (drawn == Drawn::kShown && !drawable->IsActive())) continue;
    if (!drawable->visible || drawable->color.a < kUnseen) continue;
    if (const std::optional<Box> box = drawable->Bounds(); box && !box->IsEmpty())
      boxes.push_back(box->Through(to_object));
  }
  for (const Object& child : part.Children()) AddPictures(object, child, drawn, boxes);
}

bool Covers(const Object& object, Vec2 screen) {
  const std::optional<Box> box = BoxOf(object);
  const Vec3 scale = object.Scale();
  return box && scale.x * scale.y != 0 && box->Contains(ScreenToLocal(object, screen));
}

/// Whether the pointer can reach an object and what is below it at all.
bool IsOpenAt(const Object& object, Vec2 screen) {
  DrawContext context;
  for (const Component& component : object.Components()) {
    const auto* group = component.IsActive() ? dynamic_cast<const DrawGroup*>(&component) : nullptr;
    if (!group) continue;
    if (const auto* fading = dynamic_cast<const CanvasGroup*>(group); fading && !fading->pressable)
      return false;
    group->Apply(context);
  }
  return !context.clip || context.clip->Contains(ScreenToLocal(object, screen));
}

/// The frontmost listener at or below an object. `borrower` is a listener above that has no box of its own,
/// and so is pressed by those of its descendants.
Object* PickBelow(Object& object, Vec2 screen, Object* borrower) {
  if (!object.IsActive() || !IsOpenAt(object, screen)) return nullptr;
  Object* owner = borrower;
  if (Listens(object)) {
    owner = &object;
    borrower = BoxOf(object) ? nullptr : &object;
  }
  for (int i = object.ChildCount() - 1; i >= 0; --i) {
    Object& child = object.Child(i);
    if (!child.IsActive() || child.TryGet<Canvas>()) continue;
    if (Object* found = PickBelow(child, screen, borrower)) return found;
  }
  return owner && Covers(object, screen) ? owner : nullptr;
}

/// The boxes, in the object's own space, in which a press might reach it.
std::vector<Box> PressableBoxes(Object& object) {
  std::vector<Box> boxes;
  const auto add = [&](const std::vector<Vec2>& points, float radius) {
    if (points.empty()) return;
    Box box{points[0], points[0]};
    for (const Vec2 point : points)
      box = {glm::min(box.min, point - radius), glm::max(box.max, point + radius)};
    boxes.push_back(box);
  };
  if (object.TryGetAbove<Canvas>()) {
    object.Walk([&](Object& part) {
      const std::optional<Box> box = part.IsActive() ? BoxOf(part) : std::nullopt;
      const Transform to_object = object.ToWorld().Inverse() * part.ToWorld();
      if (box) add({to_object.Apply(box->min), to_object.Apply(box->max)}, 0);
    });
  }
  for (const Component& component : object.Components()) {
    Shape shape;
    if (const auto* collider = dynamic_cast<const Collider*>(&component)) collider->Trace({}, shape);
    add(shape.points, shape.radius);
  }
  return boxes;
}

bool IsOnOverlay(const Object& object) {
  const auto* canvas = object.TryGetAbove<Canvas>();
  return canvas && canvas->overlay;
}

}  // namespace

Object* PickInterfaceAt(Vec2 screen) {
  const std::vector<Canvas*> canvases = Canvas::All();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (Object* found = PickBelow((*canvas)->Self(), screen, nullptr)) return found;
  }
  return nullptr;
}

Object* PickAt(Vec2 screen) {
  if (!Box{{0, 0}, Shared<Screen>().size}.Contains(screen)) return nullptr;
  if (Object* element = PickInterfaceAt(screen)) return element;
  const View view = CurrentView();
  if (!view.picture.Contains(screen)) return nullptr;
  const std::vector<Collider*> colliders = CollidersAt(view.ToWorld(screen));
  return colliders.empty() ? nullptr : &colliders.front()->Self();
}

Vec2 ScreenToLocal(const Object& object, Vec2 screen) {
  return object.ToWorld().Inverse().Apply(IsOnOverlay(object) ? screen : CurrentView().ToWorld(screen));
}

Vec2 LocalToScreen(const Object& object, Vec2 local) {
  const Vec2 world = object.ToWorld().Apply(local);
  return IsOnOverlay(object) ? world : CurrentView().ToScreen(world);
}

std::optional<Box> BoxOf(const Object& object) {
  if (const auto* frame = object.TryGet<Frame>()) return frame->FrameBox();
  const auto* drawable = object.TryGet<Drawable>();
  return drawable ? drawable->Bounds() : std::nullopt;
}

bool TakesPresses(const Object& object) {
  for (const Component& component : object.Components()) {
    if (dynamic_cast<const PointerListener*>(&component) && !dynamic_cast<const Blocker*>(&component))
      return true;
  }
  return false;
}

std::vector<Box> PictureBoxesOf(const Object& object, Drawn drawn) {
  std::vector<Box> boxes;
  const Vec3 scale = object.Scale();
  if (scale.x * scale.y != 0) AddPictures(object, object, drawn, boxes);
  return boxes;
}

std::optional<Vec2> PressPointOf(Object& object) {
  if (!object.IsActive()) return std::nullopt;
  const auto reaches = [&](Vec2 local) -> std::optional<Vec2> {
    const Vec2 screen = LocalToScreen(object, local);
    return PickAt(screen) == &object ? std::optional(screen) : std::nullopt;
  };
  const std::vector<Box> pictures = PictureBoxesOf(object);
  if (!pictures.empty()) {
    Box drawn = pictures.front();
    for (const Box& box : pictures) drawn = {glm::min(drawn.min, box.min), glm::max(drawn.max, box.max)};
    return Search(drawn, kAimedReach, reaches);
  }
  for (const Box& box : PressableBoxes(object)) {
    if (const std::optional<Vec2> found = Search(box, kBlindReach, reaches)) return found;
  }
  return std::nullopt;
}

COMPONENTS(Blocker, Hotspot)

}  // namespace engine

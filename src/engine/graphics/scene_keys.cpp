// The keys `image` and `layer` of an object in a scene file.

#include <algorithm>

#include "engine/core/commands.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/object_keys.h"

namespace engine {
namespace {

/// Gives a layer and an order to all at and below its object that name no layer of their own.
struct Sorting : Component, DrawGroup {
  Layer layer = Layer::kInherited;
  int order = 0;
  FIELDS(layer, order)

  void Apply(DrawContext& context) const override {
    if (!context.flat) context.Sort(layer, order);
  }
};

/// Adds a component, and sets those of its fields that the entry has beside its other keys.
template <class T>
T& AttachFromEntry(Object& object, const Node& entry, Reader& reader,
                   const std::vector<std::string_view>& keys) {
  T& component = static_cast<T&>(object.Attach(TypeOf<T>()));
  Node values{.kind = Node::Kind::kMap, .line = entry.line, .file = entry.file};
  for (const std::string_view key : keys) {
    if (const Node* value = entry.Find(key)) values.items.push_back(*value);
  }
  TypeOf<T>().FieldsOf(component).Read(values, reader, TypeName<T>());
  return component;
}

bool Has(const Node& entry, std::string_view key) { return entry.Find(key) && !entry[key].IsEmpty(); }

/// Where a sprite was drawn, from the nearest picture above that comes from the same sheet.
Vec2 PlaceAsDrawn(const Object& object, const Sprite& sprite) {
  for (const Object* above = object.TryParent(); above; above = above->TryParent()) {
    const auto* drawn = above->TryGet<SpriteRenderer>();
    if (drawn && drawn->sprite && drawn->sprite->sheet == sprite->sheet)
      return sprite->place - drawn->sprite->place;
  }
  return sprite->place;
}

const std::vector<std::string_view> kImageFields{"color",   "layer",  "order",  "mask", "material",
                                                 "visible", "flip_x", "flip_y", "size"};

void ApplyImage(Object& object, const Node& entry, Reader& reader) {
  Sprite& sprite = AttachFromEntry<SpriteRenderer>(object, entry, reader, kImageFields).sprite;
  ReadValue(sprite, entry["image"], reader);
  if (!sprite) return;
  if (object.Name().empty()) object.SetName(sprite->id);
  if (!Has(entry, "at")) object.SetLocalPosition(PlaceAsDrawn(object, sprite) * DesignPixel(object));
}

void ApplyLayer(Object& object, const Node& entry, Reader& reader) {
  if (!Has(entry, "image")) AttachFromEntry<Sorting>(object, entry, reader, {"layer", "order"});
}

void ApplyDepth(Object& object, const Node& entry, Reader&) {
  object.SetLocalPosition(Vec3(Vec2(object.LocalPosition()), entry["z"].Float()));
}

AT_PROGRAM_START(AddObjectKey({"image", kImageFields, ApplyImage}));
AT_PROGRAM_START(AddObjectKey({"layer", {"order"}, ApplyLayer}));
AT_PROGRAM_START(AddObjectKey({"z", {}, ApplyDepth}));

}  // namespace

COMPONENTS(Sorting)

}  // namespace engine

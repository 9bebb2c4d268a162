/*
 * Turns the object trees into a sorted run of quads. Visit walks depth first and hands each
 * object's place (transform, clip, opacity, sorting) down by value, collecting drawables as items
 * and sprite masks beside them. Sort then orders the items, and PaintItem draws each into the
 * batch, after its set of masks if another set was painted last.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

constexpr int kStencilValues = 255;

}  // namespace

void DrawList::Paint(const View& view, Batch& batch) {
  view_ = view;
  items_.clear();
  mask_sets_.clear();
  masks_.clear();
  seeking_.clear();
  stencilled_set_ = -1;
  stencil_ = 0;

  const Place top{.clip = {Vec2(0), view.screen}};
  Visit(SceneRoot(), top);
  Visit(PersistentRoot(), top);
  // What has no masks on its own side of the world obeys those of the other: the actors, in a scene.
  for (const size_t item : seeking_) items_[item].mask_set = static_cast<int>(mask_sets_.size());
  // If no mask is left this set is empty: items visible inside then show nothing, and those with
  // the opposite setting show whole.
  mask_sets_.push_back(masks_);

  Sort();
  for (const Item* item : sorted_) item->drawable->Guard([&] { PaintItem(*item, batch); });
}

void DrawList::Visit(Object& object, Place place) {
  // Both lists grow like stacks, so whatever lies past these sizes was found on this object or
  // beneath it.
  const size_t masks_before = masks_.size();
  const size_t seeking_before = seeking_.size();
  Enter(object, place);
  if (place.context.opacity <= 0) return;
  Collect(object, place);
  for (Object& child : object.Children()) {
    if (child.IsActive()) Visit(child, place);
  }

  if (masks_.size() == masks_before) return;
  // The innermost object around an item whose subtree holds a mask settles which set the item
  // obeys.
  if (seeking_.size() > seeking_before) {
    for (; seeking_.size() > seeking_before; seeking_.pop_back()) {
      items_[seeking_.back()].mask_set = static_cast<int>(mask_sets_.size());
    }
    mask_sets_.emplace_back(masks_.begin() + static_cast<std::ptrdiff_t>(masks_before), masks_.end());
  }
  // A local mask on a child has now served its parent's subtree and is hidden from the rest of the
  // tree.
  std::erase_if(masks_, [&](const Mask& found) {
    return found.mask->local && found.mask->Self().TryParent() == &object;
  });
}

void DrawList::Enter(const Object& object, Place& place) const {
  place.to_world = place.to_world * object.ToParent();
  // Tested before this object's groups apply: an object that turns flat here still gives its own
  // depth to what lies below.
  if (!place.context.flat) place.depth = place.to_world.origin.z;
  for (Component& component : object.Components()) {
    const auto* group = component.IsActive() ? dynamic_cast<const DrawGroup*>(&component) : nullptr;
    if (!group) continue;
    component.Guard([&] { group->Apply(place.context); });
    // Taken out of the context, so that the objects below do not apply it again in their own
    // space.
    if (const std::optional<Box> clip = std::exchange(place.context.clip, {})) {
      place.clip = place.clip.Within(clip->Through(SettingAt(place).to_screen));
    }
  }
  // What is drawn on an object hands its layer and order down, even while it is not visible itself.
  const auto* drawable = place.context.flat ? nullptr : object.TryGet<Drawable>();
  if (drawable) place.context.Sort(drawable->layer, drawable->order);
}

void DrawList::Collect(const Object& object, const Place& place) {
  for (Component& component : object.Components()) {
    if (!component.IsActive()) continue;
    if (auto* drawable = dynamic_cast<Drawable*>(&component)) {
      if (!drawable->visible) continue;
      if (drawable->mask != MaskInteraction::kNone) seeking_.push_back(items_.size());
      DrawContext& own = items_.emplace_back(Item{drawable, place}).place.context;
      if (!own.flat) own.Sort(drawable->layer, drawable->order);
    } else if (const auto* mask = dynamic_cast<const SpriteMask*>(&component)) {
      masks_.push_back({mask, place});
    }
  }
}

void DrawList::Sort() {
  sorted_.clear();
  for (const Item& item : items_) sorted_.push_back(&item);
  // Greater depth is drawn first. The address comes last as a tie-break: items lie in one vector
  // in order of visit, so equals keep the order of the tree.
  std::ranges::sort(sorted_, {}, [](const Item* item) {
    const DrawContext& context = item->place.context;
    return std::tuple(context.overlay, context.layer, context.order, -item->place.depth, item);
  });
}

Painter::Setting DrawList::SettingAt(const Place& place) const {
  Painter::Setting setting{.opacity = place.context.opacity};
  if (!place.context.overlay) {
    const float scale = view_.pixels_per_unit;
    setting.world_to_screen = {{scale, 0}, {0, scale}, 1, {view_.ToScreen(Vec2(0)), 0}};
  }
  setting.to_screen = setting.world_to_screen * place.to_world;
  setting.state.clip =
      place.context.flat || place.context.overlay ? place.clip : place.clip.Within(view_.picture);
  return setting;
}

void DrawList::PaintItem(const Item& item, Batch& batch) {
  if (item.mask_set >= 0 && std::exchange(stencilled_set_, item.mask_set) != item.mask_set) {
    // Each set is written with a new value, which spares clearing away the one before.
    stencil_ = stencil_ % kStencilValues + 1;
    for (const Mask& shape : mask_sets_[item.mask_set]) {
      Painter::Setting setting = SettingAt(shape.place);
      setting.opacity = 1;
      setting.state.is_mask = true;
      setting.state.stencil = stencil_;
      Painter painter(batch, setting);
      shape.mask->Draw(painter);
    }
  }

  Painter::Setting setting = SettingAt(item.place);
  setting.color = item.drawable->color;
  setting.material = item.drawable->material;
  setting.state.mask = item.drawable->mask;
  if (item.mask_set >= 0) setting.state.stencil = stencil_;
  Painter painter(batch, setting);
  item.drawable->Draw(painter);
}

}  // namespace engine

/*
 * Copies a subtree in passes. Copier first builds the objects and components and records which new
 * one stands for which original; Object::Copy then redirects links through that record, and last
 * lets the components find their parts. The copy has no parent throughout, so it stays inactive
 * and no activation hooks run.
 */
#include <unordered_map>

#include "engine/core/object.h"

namespace engine {
namespace {

// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor): final, over a base that cannot be deleted.
class Copier final : public CopyMap {
 public:
  std::unique_ptr<Object> Copy(const Object& original) {
    auto copy = std::make_unique<Object>(original.Name());
    counterparts_[&original] = copy.get();
    copy->SetTag(original.Tag());
    copy->SetShown(original.IsShown());
    copy->SetLocalPosition(original.LocalPosition());
    copy->SetLocalAngle(original.LocalAngle());
    copy->SetLocalScale(original.LocalScale());
    for (Component& component : original.Components()) {
      const ComponentType& type = component.Type();
      Component& twin = copy->Attach(type);
      counterparts_[&component] = &twin;
      twin.SetEnabled(component.IsEnabled());
      type.FieldsOf(twin).Assign(type.FieldsOf(component));
    }
    // Children are adopted in order, so a path or index leads to the same place in the copy.
    for (const Object& child : original.Children()) copy->Adopt(Copy(child));
    return copy;
  }

  Referent* Counterpart(Referent* original) const override {
    const auto found = counterparts_.find(original);
    // A link to something outside the copied subtree keeps its target, and an empty link stays
    // empty.
    return found == counterparts_.end() ? original : found->second;
  }

 private:
  std::unordered_map<const Referent*, Referent*> counterparts_;
};

}  // namespace

std::unique_ptr<Object> Object::Copy() const {
  Copier copier;
  std::unique_ptr<Object> copy = copier.Copy(*this);
  // Relinking waits until the whole tree exists, since a field may point to an object that is
  // copied later.
  copy->ForEach<Component>(
      [&](Component& component) { component.Type().FieldsOf(component).Relink(copier); });
  // Its own parts, and never the original's. A part that lies outside the copy cannot be found from it.
  copy->ForEach<Component>([](Component& component) { component.Guard([&] { component.FindParts(); }); });
  return copy;
}

}  // namespace engine

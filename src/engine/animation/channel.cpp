/*
 * Connects an animation track to one property of an object. Transforms and visibility go through
 * the object's methods, while alpha, colour and sprite are reached by raw pointers into a
 * component's fields. Take records the rest value that offsets and scale factors build on, so it
 * has to come before writing, and Release restores it. After a copy, Relink must find the pointers
 * again.
 */
#include "engine/animation/channel.h"

namespace engine {
namespace {

using enum Property;

/// The same vector with one part changed.
Vec3 With(Vec3 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

int AxisOf(Property property) {
  // Relies on the order of the enumerators: kY gives 1, and so does kScaleY, counted from kScaleX.
  return static_cast<int>(property) - static_cast<int>(property <= kZ ? kX : kScaleX);
}

bool IsField(Property property) { return property == kAlpha || property == kColor || property == kSprite; }

}  // namespace

Channel::Channel(Object& object, Property property) : object_(object), property_(property) {
  FindFields();
  if (!Exists()) {
    throw SceneError("\"{}\" has no {}", object.Name(), kPropertyNames[static_cast<size_t>(property)]);
  }
}

template <class T>
T* Channel::FindField(std::string_view name) {
  for (Component& component : object_->Components()) {
    if (T* field = component.Type().FieldsOf(component).Find<T>(name)) {
      // Remembers the owner, since Exists judges the field pointers by it.
      holder_ = component;
      return field;
    }
  }
  return nullptr;
}

void Channel::FindFields() {
  if (property_ == kAlpha) alpha_ = FindField<float>("alpha");
  // Without an alpha field of its own, a component is faded through the alpha of its colour.
  if (property_ == kColor || (property_ == kAlpha && !alpha_)) color_ = FindField<Color>("color");
  if (color_) alpha_ = &color_->a;
  if (property_ == kSprite) sprite_ = FindField<Sprite>("sprite");
}

bool Channel::Is(const Object& object, Property property) const {
  return object_.get() == &object && property_ == property;
}

bool Channel::Exists() const { return object_ && (holder_ || !IsField(property_)); }

void Channel::Take() {
  rest_ = Read();
  if (sprite_) rest_sprite_ = *sprite_;
  taken_ = true;
}

void Channel::Release() {
  // A second release does nothing, and a destroyed target is left alone.
  if (!std::exchange(taken_, false) || !Exists()) return;
  if (sprite_) *sprite_ = rest_sprite_;
  Write(Neutral());
}

// Properties from kAlpha on are written as absolute values, so their rest value is itself the
// neutral one.
Vec3 Channel::Neutral() const { return property_ < kAlpha ? Vec3(engine::Neutral(property_)) : rest_; }

Vec3 Channel::Read() const {
  switch (property_) {
    case kX:
    case kY:
    case kZ:
      return Vec3(object_->LocalPosition()[AxisOf(property_)]);
    case kAngle:
      return Vec3(object_->LocalAngle());
    case kScaleX:
    case kScaleY:
      return Vec3(object_->LocalScale()[AxisOf(property_)]);
    case kAlpha:
      return Vec3(*alpha_);
    case kColor:
      return *color_;
    case kShown:
      return Vec3(object_->IsShown());
    default:
      return Vec3(0);
  }
}

void Channel::Write(Vec3 value) {
  Object& object = *object_;
  switch (property_) {
    case kX:
    case kY:
    case kZ:
      // Only one axis is replaced, and the others keep their current values. A rest of 3 and a
      // track value of 2 give 5.
      return object.SetLocalPosition(With(object.LocalPosition(), AxisOf(property_), rest_.x + value.x));
    case kAngle:
      return object.SetLocalAngle(rest_.x + value.x);
    case kScaleX:
    case kScaleY:
      // Scale multiplies instead: a rest of 2 and a track value of 1.5 give 3.
      return object.SetLocalScale(With(object.LocalScale(), AxisOf(property_), rest_.x * value.x));
    case kAlpha:
      *alpha_ = glm::clamp(value.x, 0.f, 1.f);
      return;
    // The alpha is carried over as it stands, so a separate fade isn't undone.
    case kColor:
      *color_ = {glm::clamp(value, 0.f, 1.f), color_->a};
      return;
    case kShown:
      return object.SetShown(value.x != 0);
    default:
      return;
  }
}

Sprite Channel::SpriteNamed(const std::string& name) const {
  if (name == "none") return {};
  // When no sprite is showing at the moment, the one at rest supplies the sheet.
  const Sprite& sibling = *sprite_ ? *sprite_ : rest_sprite_;
  const bool is_whole_name = name.find_first_of("#/") != std::string::npos;
  // A short name is looked up in the sibling's sheet: "b" beside a sprite of sheet "a" becomes
  // "a#b".
  return Sprite::Named(is_whole_name || !sibling ? name : sibling->sheet + '#' + name);
}

void Channel::WriteSprite(const std::string& name) { *sprite_ = SpriteNamed(name); }

void Channel::CheckSprite(const std::string& name) const { SpriteNamed(name); }

void Channel::Relink(const CopyMap& map) {
  RelinkValue(object_, map);
  // A stale colour pointer would survive the search for alpha and redirect it to the old
  // component.
  color_ = nullptr;
  sprite_ = nullptr;
  if (object_) FindFields();
}

}  // namespace engine

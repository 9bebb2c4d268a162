#pragma once

#include <string>

#include "engine/animation/property.h"
#include "engine/core/object.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// One property of one object, in the terms of a track: relative to how it stood when it was taken.
/// Colours and sprites are the fields `color`, `alpha` and `sprite` of whichever component has them.
class Channel {
 public:
  /// A SceneError if the object has no such property.
  Channel(Object& object, Property property);

  bool Is(const Object& object, Property property) const;
  Property Animates() const { return property_; }
  /// False once its object, or the component with its field, is destroyed.
  bool Exists() const;

  bool IsTaken() const { return taken_; }
  /// Notes how the property stands at rest.
  void Take();
  /// Puts that back.
  void Release();

  /// The value that leaves the property at rest.
  Vec3 Neutral() const;
  void Write(Vec3 value);
  void WriteSprite(const std::string& name);
  /// A SceneError if WriteSprite would not find it.
  void CheckSprite(const std::string& name) const;

  void Relink(const CopyMap& map);

 private:
  template <class T>
  T* FindField(std::string_view name);
  void FindFields();
  Vec3 Read() const;
  Sprite SpriteNamed(const std::string& name) const;

  Link object_;
  Property property_;
  bool taken_ = false;
  Vec3 rest_{0};
  Sprite rest_sprite_;

  /// The component that the pointers lead into.
  Ref<Component> holder_;
  Color* color_ = nullptr;
  float* alpha_ = nullptr;
  Sprite* sprite_ = nullptr;
};

}  // namespace engine

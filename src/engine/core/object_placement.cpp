/*
 * Converts placement between local and world space by recursing through the parents; an object
 * without a parent uses its local values as world values.
 */
#include "engine/core/object.h"

namespace engine {
namespace {

/// In a mirrored space angles run the other way.
float Handedness(const Object& space) {
  const Vec3 scale = space.Scale();
  // Mirroring both axes is a half turn, not a mirror: -1 * -1 gives 1.
  return scale.x * scale.y < 0 ? -1 : 1;
}

}  // namespace

Transform Object::ToWorld() const { return parent_ ? parent_->ToWorld() * ToParent() : ToParent(); }

Vec3 Object::Position() const { return parent_ ? parent_->ToWorld().Apply(position_) : position_; }

void Object::SetPosition(Vec3 position) {
  position_ = parent_ ? parent_->ToWorld().Inverse().Apply(position) : position;
}

void Object::MoveTo(Vec2 position) {
  SetLocalPosition(parent_ ? parent_->ToWorld().Inverse().Apply(position) : position);
}

void Object::SetDepth(float z) {
  position_.z = parent_ ? parent_->ToWorld().Inverse().Apply(Vec3(0, 0, z)).z : z;
}

float Object::Angle() const {
  return parent_ ? WrapAngle(parent_->Angle() + Handedness(*parent_) * angle_) : angle_;
}

void Object::SetAngle(float degrees) {
  // Undoes Angle(): under a mirrored parent at 30 degrees, a world angle of 20 is stored as -1 *
  // (20 - 30) = 10, and reads back as 30 - 10.
  SetLocalAngle(parent_ ? Handedness(*parent_) * (degrees - parent_->Angle()) : degrees);
}

Vec3 Object::Scale() const { return parent_ ? parent_->Scale() * scale_ : scale_; }

}  // namespace engine

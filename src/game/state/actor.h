#pragma once

#include "engine/core/object.h"
#include "engine/graphics/sprite_renderer.h"

// What the boy and the dog have in common. Each is an object with a Body, a CircleCollider, an Agent and an
// Animator, whose first child carries the figure and its facing.

namespace state {

using namespace engine;

inline constexpr std::string_view kPlayerTag = "Player";

/// Takes away its velocity and switches its agent off.
void Halt(Object& actor);

/// Switches between the walking and the standing animation.
void SetWalking(Object& actor, bool walking);

/// Switches its agent on and sends it off.
void WalkTo(Object& actor, Vec2 destination);

/// Figures are drawn facing left.
void Face(Object& actor, bool right);

/// Moves an object's colliders far out of everything's reach, or brings them back.
void Park(Object& object, bool parked);

/// Calls `change(SpriteRenderer&)` on the sprites of the figure itself, and not on what it carries or says.
template <class Change>
void ForEachFigureSprite(Object& actor, Change&& change) {
  actor.ForEach<SpriteRenderer>([&](SpriteRenderer& sprite) {
    if (sprite.Self().Tag() == kPlayerTag) change(sprite);
  });
}

/// Puts the figure back on the actors' sorting layer.
void _playerSortingLayer(Object& actor);
/// Frees the figure from sprite masks.
void _outMask(Object& actor);
/// Gives every sprite at and below the object the material "color/" + name.
void _changeMaterialsColor(Object& object, const std::string& name);

}  // namespace state

/*
 * Moves, stops, turns and recolours a character by setting its components directly. WalkTo and
 * Halt switch the agent on and off, and neither touches the animation, so SetWalking is a separate
 * call.
 */
#include "game/state/actor.h"

#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace state {

void Halt(Object& actor) {
  actor.Get<Body>().velocity = Vec2(0);
  actor.Get<Agent>().SetEnabled(false);
}

void SetWalking(Object& actor, bool walking) { actor.Get<Animator>().SetInt(walking ? 1 : 0); }

void WalkTo(Object& actor, Vec2 destination) {
  Agent& agent = actor.Get<Agent>();
  agent.SetEnabled(true);
  agent.SetDestination(destination);
}

// Mirrors the first child only, so the actor's own scale stays as it is.
void Face(Object& actor, bool right) { actor.Child(0).SetLocalScale(Vec3(right ? -1 : 1, 1, 1)); }

void Park(Object& object, bool parked) {
  for (Component& component : object.Components()) {
    // Writes the offset outright, 100 up or zero, so repeated calls do not add up and no earlier
    // offset survives.
    if (auto* collider = dynamic_cast<Collider*>(&component)) collider->offset = Vec2(0, parked ? 100 : 0);
  }
}

void _playerSortingLayer(Object& actor) {
  ForEachFigureSprite(actor, [](SpriteRenderer& sprite) { sprite.layer = Layer::kActor; });
}

void _outMask(Object& actor) {
  ForEachFigureSprite(actor, [](SpriteRenderer& sprite) { sprite.mask = MaskInteraction::kNone; });
}

void _changeMaterialsColor(Object& object, const std::string& name) {
  const Material material = Material::Named("color/" + name);
  object.ForEach<SpriteRenderer>([&](SpriteRenderer& sprite) { sprite.material = material; });
}

}  // namespace state

/*
 * Holds the scene's object tree and the one that outlives it, and steps their active components
 * through three lists. BeginFrame fixes who is due, the Run methods walk just those, and EndFrame
 * frees what was buried. Removal only leaves a gap in a list and burial only postpones freeing, so
 * a walk can go on while components and objects go away.
 */
#include "engine/core/world.h"

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 100;

}  // namespace

void StepList::Add(Component& component) {
  component.step_slots_[slot_] = static_cast<int>(components_.size());
  components_.push_back(&component);
}

void StepList::Remove(Component& component) {
  // A place of -1 means not in this list, which makes a second removal harmless. The entry becomes
  // null instead of being erased, because ForEachDue may be walking the list and the other
  // components' places must stay right.
  const int index = std::exchange(component.step_slots_[slot_], -1);
  if (index < 0) return;
  components_[index] = nullptr;
  has_gaps_ = true;
}

void StepList::BeginFrame() {
  if (std::exchange(has_gaps_, false)) CloseGaps();
  due_ = components_.size();
}

void StepList::CloseGaps() {
  std::erase(components_, nullptr);
  // With [a, null, b] the list becomes [a, b], and b's place goes from 2 to 1.
  for (int index = 0; Component * component : components_) component->step_slots_[slot_] = index++;
}

World::World() { persistent_->active_ = scene_->active_ = true; }

void World::UnloadScene() {
  // Collected first, because SetParent changes the tree that Walk goes through.
  std::vector<Link> lent;
  scene_->Walk([&](Object& object) {
    if (object.home_) lent.emplace_back(object);
  });
  for (const Link& object : lent) {
    if (object && object->home_) object->SetParent(*object->home_);
  }
  scene_->MarkActive(false);
  scene_->RunDeactivateHooks();
  scene_->Finish();
  Bury(std::exchange(scene_, std::make_unique<Object>()));
  scene_->active_ = true;
}

void World::ShowScene(std::unique_ptr<Object> root) {
  // Whatever was made since the unloading stays.
  while (scene_->ChildCount() > 0) scene_->Child(0).SetParent(*root);
  Bury(std::exchange(scene_, std::move(root)));
  scene_->MarkActive(true);
  scene_->RunActivateHooks();
}

void World::Enlist(Component& component) {
  const ComponentType& type = component.Type();
  if (!type.has_first_frame) component.started_ = true;
  if (!component.started_) first_frames_.Add(component);
  if (type.has_frame) frames_.Add(component);
  if (type.has_fixed_step) fixed_steps_.Add(component);
}

void World::Delist(Component& component) {
  for (StepList* list : {&first_frames_, &frames_, &fixed_steps_}) list->Remove(component);
}

void World::BeginFrame() {
  for (StepList* list : {&first_frames_, &frames_, &fixed_steps_}) list->BeginFrame();
}

void World::RunFirstFrames() {
  first_frames_.ForEachDue([this](Component& component) {
    // Removed before it runs, so it does not stay due if its hook throws.
    first_frames_.Remove(component);
    component.RunFirstFrame();
  });
}

void World::RunFixedSteps() {
  fixed_steps_.ForEachDue([](Component& component) { component.OnFixedStep(); });
}

void World::RunFrameSteps() {
  frames_.ForEachDue([](Component& component) { component.OnFrame(); });
}

void World::EndFrame() {
  dead_components_.clear();
  dead_objects_.clear();
}

World::Nesting::Nesting(const Object& cause) : world_(App().GetWorld()) {
  // The 101st level logs and sets the flag; deeper ones find it set and stay quiet. It holds until
  // the outermost level ends.
  if (++world_.nesting_ > kDeepestNesting && !std::exchange(world_.cut_off_, true)) {
    log::Error("{}: an endless chain of activations was cut off", cause.Path());
  }
}

World::Nesting::~Nesting() {
  if (--world_.nesting_ == 0) world_.cut_off_ = false;
}

}  // namespace engine

#include "game/state/standing_room.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "game/state/actor.h"
#include "game/state/auto_layer.h"

namespace state {
namespace {

/// Figures whose feet are nearer each other's depth than this stand side by side, and must not overlap.
constexpr float kSameDepth = 0.6f;
/// What is left between two figures that stand side by side.
constexpr float kClearance = 0.1f;
/// How many figures in a row one may step past.
constexpr int kMostSteps = 4;

/// However the figure turns, it reaches this far to either side of its feet.
std::optional<float> Reach(Object& figure) {
  const std::optional<Box> own = FigureBox(figure);
  if (!own) return std::nullopt;
  const float x = figure.Position().x;
  return std::max(x - own->min.x, own->max.x - x);
}

}  // namespace

std::vector<Object*> Figures(const Object* besides) {
  std::vector<Object*> figures;
  for (autoLayer* sorter : FindAll<autoLayer>()) {
    Object& figure = sorter->Self();
    if (&figure != besides && figure.TryGet<Animator>()) figures.push_back(&figure);
  }
  return figures;
}

std::optional<Box> FigureBox(Object& figure) {
  const bool tagged = figure.Tag() == kPlayerTag;
  std::optional<Box> all;
  figure.ForEach<SpriteRenderer>([&](const SpriteRenderer& sprite) {
    const Object& piece = sprite.Self();
    if (!piece.IsActive() || !sprite.visible || (tagged && piece.Tag() != kPlayerTag)) return;
    const std::optional<Box> own = sprite.Bounds();
    if (!own || own->IsEmpty()) return;
    const Box box = own->Through(piece.ToWorld());
    all = all ? Box{glm::min(all->min, box.min), glm::max(all->max, box.max)} : box;
  });
  return all;
}

Vec2 ClearOfFigures(Object& character, Vec2 goal, bool from_left, const Object* ignoring) {
  const std::optional<float> reach = Reach(character);
  if (!reach) return goal;
  std::vector<Object*> figures = Figures(&character);
  std::erase(figures, ignoring);
  for (int step = 0; step < kMostSteps; ++step) {
    const auto in_the_way = std::ranges::find_if(figures, [&](Object* figure) {
      const std::optional<Box> box = FigureBox(*figure);
      return box && std::abs(figure->Position().y - goal.y) < kSameDepth && box->min.x < goal.x + *reach &&
             goal.x - *reach < box->max.x;
    });
    if (in_the_way == figures.end()) break;
    const Box box = FigureBox(**in_the_way).value();
    goal.x = from_left ? box.min.x - *reach - kClearance : box.max.x + *reach + kClearance;
  }
  return goal;
}

std::optional<Vec2> RoomFor(Object& character, Vec2 goal, Object& other) {
  const std::optional<float> reach = Reach(character), others = Reach(other);
  const Vec2 at = other.Position();
  if (!reach || !others || std::abs(at.y - goal.y) >= kSameDepth) return std::nullopt;
  if (std::abs(at.x - goal.x) >= *reach + *others) return std::nullopt;
  const bool left = at.x < goal.x;
  const Vec2 aside(goal.x + (left ? -1.f : 1.f) * (*reach + *others + kClearance), at.y);
  return ClearOfFigures(other, aside, left, &character);
}

}  // namespace state

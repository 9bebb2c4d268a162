#include "game/interface/bubble_room.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/graphics/camera.h"
#include "game/interface/close_up.h"

namespace interface {
namespace {

/// What is left between two bubbles, in world units.
constexpr float kGap = 0.1f;
/// A move up counts for this many of one across: a bubble above another hangs its tail through it.
constexpr float kRiseCost = 4;
/// How many bubbles in a row one may step past.
constexpr int kMostSteps = 3;

bool Overlap(const Box& a, const Box& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Box Moved(const Box& box, Vec2 by) { return {box.min + by, box.max + by}; }

bool Within(const Box& box, const Box& screen) {
  return box.min.x >= screen.min.x && box.max.x <= screen.max.x && box.max.y <= screen.max.y;
}

/// How far `from` must move along one axis to lie within `within`, or to be centred on it if it is larger.
float Into(float from_min, float from_max, float within_min, float within_max, bool keep_max) {
  if (from_max - from_min > within_max - within_min)
    return keep_max ? within_max - from_max : (within_min + within_max - from_min - from_max) / 2;
  if (from_min < within_min) return within_min - from_min;
  if (from_max > within_max) return within_max - from_max;
  return 0;
}

float Cost(Vec2 move) { return std::abs(move.x) + kRiseCost * std::abs(move.y); }

}  // namespace

std::vector<Box> InTheWayOf(Bubble& self) {
  self.placed_over_close_up = Game()._bigPicOpen;
  self.placed_on_screen = ScreenBox();
  std::vector<Box> boxes = self.placed_over_close_up ? OpenCloseUpContent() : std::vector<Box>{};
  for (Object* root : {&PersistentRoot(), &SceneRoot()}) {
    root->ForEach<Bubble>([&](const Bubble& bubble) {
      if (&bubble == &self) return;
      if (const std::optional<Box> box = bubble.Extent()) boxes.push_back(*box);
    });
  }
  return boxes;
}

bool MustMakeWayAgain(const Bubble& self) {
  const Box screen = ScreenBox();
  return self.placed_over_close_up != Game()._bigPicOpen || screen.min != self.placed_on_screen.min ||
         screen.max != self.placed_on_screen.max;
}

Vec2 ClearMove(const Box& mine, const std::vector<Box>& others, const Box& screen) {
  const auto in_the_way = [&](Vec2 move) {
    const Box at = Moved(mine, move);
    return std::ranges::find_if(others, [&](const Box& other) { return Overlap(at, other); });
  };
  if (in_the_way(Vec2(0)) == others.end()) return Vec2(0);

  // Each step goes beside or above the first bubble that is still in the way.
  std::optional<Vec2> best;
  std::vector<Vec2> tried{Vec2(0)};
  for (int step = 0; step < kMostSteps; ++step) {
    std::vector<Vec2> next;
    for (const Vec2 move : tried) {
      const auto other = in_the_way(move);
      if (other == others.end()) continue;
      const Box at = Moved(mine, move);
      for (const Vec2 further :
           {Vec2(other->min.x - kGap - at.max.x, 0), Vec2(other->max.x + kGap - at.min.x, 0),
            Vec2(0, other->max.y + kGap - at.min.y)}) {
        const Vec2 candidate = move + further;
        if (!Within(Moved(mine, candidate), screen)) continue;
        if (in_the_way(candidate) != others.end()) {
          next.push_back(candidate);
        } else if (!best || Cost(candidate) < Cost(*best)) {
          best = candidate;
        }
      }
    }
    tried = std::move(next);
  }
  if (best) return *best;
  // With no room on the screen, above all of them, as high as it may go.
  float top = mine.max.y;
  for (const Box& other : others) top = std::max(top, other.max.y + kGap + mine.Extent().y);
  return Vec2(0, std::min(top, screen.max.y) - mine.max.y);
}

Vec2 PlaceMove(const Box& mine, const std::vector<Box>& others, const Box& screen) {
  // The room that the screen leaves, short of a gap at each edge.
  const Box room{screen.min + kGap, screen.max - kGap};
  const Vec2 onto{Into(mine.min.x, mine.max.x, room.min.x, room.max.x, false),
                  Into(mine.min.y, mine.max.y, room.min.y, room.max.y, true)};
  return onto + ClearMove(Moved(mine, onto), others, room);
}

Box ScreenBox() {
  const View view = CurrentView();
  return {view.ToWorld(view.picture.min), view.ToWorld(view.picture.max)};
}

void AimTail(Object& tail, Vec2 tip, float length, Vec2 rest_scale) {
  const Vec2 way = tip - Vec2(tail.LocalPosition());
  const float reach = glm::length(way);
  tail.SetLocalAngle(reach > 0 ? std::atan2(way.x, -way.y) * 180 / std::numbers::pi_v<float> : 0);
  tail.SetLocalScale(Vec2(rest_scale.x, reach > 0 ? reach / length : rest_scale.y));
}

void SpreadPuffs(Object& puffs, Vec2 from, Vec2 to) {
  constexpr float kSpacing = 0.42f, kSmallest = 0.6f;
  const int most = static_cast<int>(puffs.ChildCount());
  const int count =
      std::clamp(static_cast<int>(glm::distance(from, to) / kSpacing) + 1, std::min(2, most), most);
  for (int i = 0; i < most; ++i) {
    Object& puff = puffs.Child(i);
    puff.SetShown(i < count);
    const float along = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 1;
    puff.SetLocalPosition(glm::mix(from, to, along));
    puff.SetLocalScale(Vec2(glm::mix(1.f, kSmallest, along)));
  }
}

}  // namespace interface

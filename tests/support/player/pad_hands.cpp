// A pad alone. It walks with the stick, moves the highlight of a panel with the stick and presses A on what
// is highlighted, cycles the hint icons with the right bumper, and opens the bag, the menu and the other
// character with its own buttons.

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/ui/picking.h"
#include "game/state/game_manager.h"
#include "support/engine/gestures.h"
#include "support/player/hands.h"
#include "support/player/pad_sight.h"
#include "support/player/sight.h"

namespace walkthrough {
namespace {

using namespace engine;

enum Button { kA = 0, kB = 1, kY = 3, kLeftBumper = 4, kRightBumper = 5, kStart = 7 };

/// More than any panel of the game needs to get from one end to the other.
constexpr int kMostPushes = 14;
/// How far off, in the scene's units, a way has to be before the thumb steers along it.
constexpr float kSteerMargin = 0.2f;

class Pad : public Hands {
 public:
  std::string_view Name() const override { return "pad"; }

  void TakeUp() override { testing_support::Perform(Stage(), {event::PadAdded{}}); }

  void Press(Object& thing) override {
    if (const auto stick = StickFor(thing)) {
      BringUp(thing);
      return Flick(stick->first, stick->second);
    }
    if (IsGameButton(thing)) return Hold(thing, 0);
    // A board that takes a press anywhere on it takes A.
    if (thing.Name() == "anywhere") return Tap(kA);
    if (Object* arrow = PointingArrow(thing)) return PointAt(*arrow, thing);
    if (!IsPanelConfirm(thing)) Choose(thing);
    Tap(kA);
  }

  void Choose(Object& thing) override {
    if (const Object* cursor = PictureAbove(thing, "#cursor")) return SteerCursor(thing, *cursor);
    if (const Object* marker = MarkerOver(thing)) {
      for (int push = 0; push < kMostPushes && !IsMarked(thing, *marker); ++push) Push(PadAxis::kLeftX, 1);
      if (IsMarked(thing, *marker)) return;
      Lost(fmt::format("the pad cannot bring the marker over \"{}\"", thing.Name()));
    }
    bool stuck = false;
    for (int push = 0; push < kMostPushes; ++push) {
      if (IsHighlighted(thing)) return;
      const Object* now = NearestHighlight(thing);
      const Vec2 from = now ? ScreenPointOf(*now) : Vec2(-1);
      // With no highlight drawn yet, a push down or across brings one up.
      const Vec2 way = now ? ScreenPointOf(thing) - from : push % 2 == 0 ? Vec2(0, -1) : Vec2(1, 0);
      // Along the longer way first; where the highlight will not go that way, along the other.
      const bool across = (std::abs(way.x) >= std::abs(way.y)) != stuck;
      Push(across ? PadAxis::kLeftX : PadAxis::kLeftY, (across ? way.x : way.y) > 0 ? 1.f : -1.f);
      const Object* after = NearestHighlight(thing);
      stuck = now && after == now && glm::distance(ScreenPointOf(*after), from) < 1;
    }
    // A highlight that steps through its parts in an order of its own, not by where they lie: on through
    // them all, one way round.
    for (int push = 0; push < kMostPushes; ++push) {
      if (IsHighlighted(thing)) return;
      Push(PadAxis::kLeftX, 1);
    }
    Lost(fmt::format("the pad cannot bring the highlight to \"{}\"", thing.Name()));
  }

  void TurnDial(const std::vector<Object*>& dials, int dial, Object&,
                const std::function<bool()>& reads_right) override {
    // Side by side, the stick chooses across and turns up and down; one above another, the other way round.
    const bool side_by_side =
        dials.size() < 2 || std::abs(ScreenPointOf(*dials[1]).x - ScreenPointOf(*dials[0]).x) >
                                std::abs(ScreenPointOf(*dials[1]).y - ScreenPointOf(*dials[0]).y);
    const auto chosen = [&] {
      for (size_t i = 0; i < dials.size(); ++i) {
        if (dials[i]->Child("arrow").IsActive() && i != static_cast<size_t>(dial)) return false;
      }
      return dials[dial]->Child("arrow").IsActive();
    };
    for (int push = 0; push < kMostPushes && !chosen(); ++push) {
      Push(side_by_side ? PadAxis::kLeftX : PadAxis::kLeftY, side_by_side ? 1.f : -1.f);
    }
    if (!chosen()) Lost(fmt::format("the pad cannot choose dial {}", dial));
    for (int push = 0; push < kMostPushes && !reads_right(); ++push) {
      Push(side_by_side ? PadAxis::kLeftY : PadAxis::kLeftX, 1.f);
    }
  }

  void Hold(Object& thing, float seconds) override {
    if (const auto stick = StickFor(thing)) {
      BringUp(thing);
      testing_support::Perform(Stage(), {event::PadMove{stick->first, stick->second}});
      Stage().Run(std::max(seconds, 2 * kFixedStep));
      testing_support::Perform(Stage(), {event::PadMove{stick->first, 0}});
      return;
    }
    testing_support::Perform(Stage(), {event::PadButton{kA, true}});
    Stage().Run(std::max(seconds, 2 * kFixedStep));
    testing_support::Perform(Stage(), {event::PadButton{kA, false}});
  }

  bool NeedsToSee(const Object& thing) const override { return !StickFor(thing) && !IsGameButton(thing); }

  void UseHint(Object& hint) override {
    for (int push = 0; push < kMostPushes; ++push) {
      if (IsHighlighted(hint)) return Tap(kA);
      Tap(kRightBumper);
    }
    Lost(fmt::format("the right bumper never chooses the hint of \"{}\"", hint.Parent().Name()));
  }

  void WalkToward(Vec2 world, const std::function<bool()>& there) override {
    const Object& character = *state::Game()._player;
    for (int frame = 0; frame < 12 * 60 && !there(); ++frame) {
      const Vec2 way = world - Vec2(character.Position());
      if (glm::length(way) < 0.25f) break;
      const Vec2 stick = glm::clamp(way * 2.f, -1.f, 1.f);
      testing_support::Perform(
          Stage(), {event::PadMove{PadAxis::kLeftX, stick.x}, event::PadMove{PadAxis::kLeftY, stick.y}});
    }
    testing_support::Perform(Stage(),
                             {event::PadMove{PadAxis::kLeftX, 0}, event::PadMove{PadAxis::kLeftY, 0}});
  }

  /// Each axis pushed to the rim while there is more than a little way to go along it, into a corner when
  /// the way is slantwise: a driver's thumb, not a protractor. A stick held to the exact bearing inside its
  /// circle is slower on a slant than the arrow keys, and loses the little side-steps to the dead zone.
  void Steer(Object&, Vec2 way) override {
    const auto tilt = [](float along) {
      return static_cast<float>((along > kSteerMargin) - (along < -kSteerMargin));
    };
    const Vec2 stick(tilt(way.x), tilt(way.y));
    testing_support::Perform(
        Stage(), {event::PadMove{PadAxis::kLeftX, stick.x}, event::PadMove{PadAxis::kLeftY, stick.y}});
  }

  /// The stick walks and runs, and A jumps, goes or shoots.
  void HoldControl(Object& key, bool down) override {
    const std::string& name = key.Name();
    if (name == "right" || name == "left") {
      const float way = name == "right" ? 1.f : -1.f;
      return testing_support::Perform(Stage(), {event::PadMove{PadAxis::kLeftX, down ? way : 0.f}});
    }
    if (name == "up" || name == "down") {
      const float way = name == "up" ? 1.f : -1.f;
      return testing_support::Perform(Stage(), {event::PadMove{PadAxis::kLeftY, down ? way : 0.f}});
    }
    if (name != "jump" && name != "ok") Lost(fmt::format("pad: nothing stands for \"{}\"", name));
    testing_support::Perform(Stage(), {event::PadButton{kA, down}});
  }

  void Close(Object&) override { Tap(kB); }

  void TurnPage(Object&, int way, const std::function<bool()>& turned) override {
    for (int push = 0; push < kMostPushes && !turned(); ++push)
      Push(PadAxis::kLeftX, static_cast<float>(way));
  }

  void Slide(Object& row, Object& knob, Object& track, float fraction) override {
    Choose(row);
    const Box box = BoxOf(track).value();
    const float goal = LocalToScreen(track, Vec2(glm::mix(box.min.x, box.max.x, fraction), 0)).x;
    const float way = goal > ScreenPointOf(knob).x ? 1.f : -1.f;
    testing_support::Perform(Stage(), {event::PadMove{PadAxis::kLeftX, way}});
    Stage().RunUntil([&] { return (goal - ScreenPointOf(knob).x) * way <= 0; }, 10);
    testing_support::Perform(Stage(), {event::PadMove{PadAxis::kLeftX, 0}});
  }

  void OpenMenu() override { Tap(kStart); }
  void OpenBag() override { Tap(kY); }
  void SwitchTo(Object&) override { Tap(kLeftBumper); }

 private:
  /// Pushes the stick across until the arrow stands over the thing, and presses A.
  void PointAt(const Object& arrow, Object& thing) {
    for (int push = 0; push < kMostPushes; ++push) {
      const float off = ScreenPointOf(thing).x - ScreenPointOf(arrow).x;
      if (std::abs(off) < 20) return Tap(kA);
      Push(PadAxis::kLeftX, off > 0 ? 1.f : -1.f);
    }
    Lost(fmt::format("the stick never brings the arrow over \"{}\"", thing.Name()));
  }

  /// The arrows of a lock show on the dial that is chosen; the stick goes across until this one shows.
  void BringUp(const Object& arrow) {
    // Only a dial's arrows are held that way; a game's buttons give way to the pad's glyphs instead.
    const Object* holder = const_cast<Object&>(arrow).TryParent();
    const Object* dial = holder && holder->Name().starts_with("arrow") ? holder->TryParent() : nullptr;
    for (int push = 0; dial && push < kMostPushes && !arrow.IsActive() && dial->IsActive(); ++push)
      Push(PadAxis::kLeftX, 1);
  }

  /// A screen with a pointer of its own, which the stick moves: it is held one way, then the other, until
  /// the pointer lies on the thing.
  void SteerCursor(const Object& thing, const Object& cursor) {
    constexpr float kNear = 0.12f;
    for (const int axis : {0, 1}) {
      const auto off = [&] { return Vec2(thing.Position())[axis] - Vec2(cursor.Position())[axis]; };
      if (std::abs(off()) < kNear) continue;
      const float way = off() > 0 ? 1.f : -1.f;
      const PadAxis stick = axis == 0 ? PadAxis::kLeftX : PadAxis::kLeftY;
      testing_support::Perform(Stage(), {event::PadMove{stick, way}});
      Stage().RunUntil([&] { return off() * way < kNear; }, 5);
      testing_support::Perform(Stage(), {event::PadMove{stick, 0}});
      Stage().Frames(2);
    }
    if (glm::distance(Vec2(thing.Position()), Vec2(cursor.Position())) > 2 * kNear)
      Lost(fmt::format("the pad cannot bring the pointer to \"{}\"", thing.Name()));
  }

  void Tap(int button) {
    testing_support::Perform(Stage(), {event::PadButton{button, true}});
    Stage().Frames(2);
    testing_support::Perform(Stage(), {event::PadButton{button, false}});
    Stage().Frames(2);
  }

  /// Pushes the stick one way and lets it go back, as far as a panel counts one step.
  void Push(PadAxis axis, float value) {
    testing_support::Perform(Stage(), {event::PadMove{axis, value}});
    Stage().Run(0.1f);
    testing_support::Perform(Stage(), {event::PadMove{axis, 0}});
    Stage().Run(0.3f);
  }

  /// A machine's key is one quick flick: the stick held longer repeats it. What it sets going is left to run,
  /// as after a press of the key.
  void Flick(PadAxis axis, float value) {
    testing_support::Perform(Stage(), {event::PadMove{axis, value}});
    Stage().Run(0.05f);
    testing_support::Perform(Stage(), {event::PadMove{axis, 0}});
    Stage().Frames(2);
  }
};

}  // namespace

std::unique_ptr<Hands> MakePad() { return std::make_unique<Pad>(); }

}  // namespace walkthrough

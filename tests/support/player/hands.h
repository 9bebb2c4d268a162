#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/core.h"
#include "support/engine/stage.h"

namespace walkthrough {

using engine::Object;
using engine::Vec2;

/// What a pair of hands can do to the game: press, hold and push where a person would. Each way of playing
/// does these through its own device, and only through input events.
class Hands {
 public:
  virtual ~Hands() = default;

  virtual std::string_view Name() const = 0;
  /// Sets up the machine that the game runs on, before it starts.
  virtual void Prepare(engine::Environment&) {}
  /// Takes the device up once the game runs: plugs a pad in, say.
  virtual void TakeUp() {}

  /// Presses a button of the interface or a part of a close-up, where it is drawn.
  virtual void Press(Object& thing) = 0;
  /// Picks one of several things, such as a cell of the bag or a save slot, ready for a confirming press.
  /// A pointer presses it; a pad moves its highlight onto it.
  virtual void Choose(Object& thing) { Press(thing); }
  /// Closes a panel: by its close button, or by the pad's back button.
  virtual void Close(Object& close_button) { Press(close_button); }
  /// Moves the knob of a slider along its track, to a fraction of the way from the left; `row` is the
  /// slider's row of its panel.
  virtual void Slide(Object& row, Object& knob, Object& track, float fraction) = 0;
  /// Turns a page of the bag one way (1 for on, -1 for back), until `turned` holds. A pointer presses the
  /// page's arrow; a pad pushes the stick past the edge of the page.
  virtual void TurnPage(Object& arrow, int way, const std::function<bool()>& turned) = 0;
  /// Turns one of a lock's `dials` until `reads_right` holds. A pointer presses the dial's `arrow`; a pad
  /// brings the choice to the dial, whose arrows then show, and pushes the stick across.
  virtual void TurnDial(const std::vector<Object*>& dials, int dial, Object& arrow,
                        const std::function<bool()>& reads_right) = 0;
  /// Keeps a thing pressed for a while, and lets go.
  virtual void Hold(Object& thing, float seconds) = 0;
  /// Whether the thing itself must be drawn to be pressed or held; a pad works an on-screen button of a game
  /// by its own stick and buttons, whose glyphs the game shows in the button's place.
  virtual bool NeedsToSee(const Object&) const { return true; }
  /// Drives a car of an action game one way at full speed, until told another; a zero way lets go. A
  /// mouse player steers with the keyboard's arrows, a phone drags the `wheel` drawn on its screen, and a
  /// pad leans its stick.
  virtual void Steer(Object& wheel, Vec2 way) = 0;
  /// Holds down one of an action game's controls, or lets it go: a way to walk or run ("left", "right",
  /// "up", "down") or a button ("jump", or "ok" that starts and shoots). `key` is the key that a phone draws
  /// for it. A mouse player uses the keys of the keyboard that the game's help shows, a phone keeps a finger
  /// of its own on each key, and a pad leans its stick or holds A.
  virtual void HoldControl(Object& key, bool down) = 0;
  /// Uses the hint icon that shows over a spot.
  virtual void UseHint(Object& hint) = 0;
  /// Sends the character under control towards a point of the world, until `there` holds or the walk ends.
  virtual void WalkToward(Vec2 world, const std::function<bool()>& there) = 0;

  virtual void OpenMenu() = 0;
  virtual void OpenBag() = 0;
  /// Takes control of the other character, whose head icon this is.
  virtual void SwitchTo(Object& head_icon) = 0;

  /// `lost` reports a step that these hands cannot do, and does not return.
  void Attach(testing_support::Stage& stage, std::function<void(const std::string&)> lost) {
    stage_ = &stage;
    lost_ = std::move(lost);
  }

 protected:
  testing_support::Stage& Stage() const { return *stage_; }
  [[noreturn]] void Lost(const std::string& what) const {
    if (lost_) lost_(what);
    throw std::runtime_error(what);
  }

 private:
  testing_support::Stage* stage_ = nullptr;
  std::function<void(const std::string&)> lost_;
};

std::unique_ptr<Hands> MakeMouse();
/// A phone, played with one finger.
std::unique_ptr<Hands> MakeTouch();
/// A pad alone: its stick, its buttons, and the highlight that it moves over the interface.
std::unique_ptr<Hands> MakePad();

}  // namespace walkthrough

// What the player does in a scene: presses, walks, uses spots and items, sends the dog, and works the keys
// and the pad.

#include <fmt/format.h>

#include "engine/ui/picking.h"
#include "game/state/game_manager.h"
#include "support/engine/gestures.h"
#include "support/player/player.h"
#include "support/player/sight.h"

namespace walkthrough {

using namespace engine;

// Hands that need to see the thing wait for a point where a press reaches it. For the others, an
// uncovered screen is enough.
Object& Player::ReachFor(std::string_view path) {
  Object& thing = Thing(path);
  const bool reached = stage_->RunUntil(
      [&] { return !IsScreenCovered() && (!hands_->NeedsToSee(thing) || PressPointOf(thing).has_value()); },
      10);
  if (!reached && thing.IsActive() && !PictureBoxesOf(thing).empty())
    Lost(fmt::format("a press where \"{}\" is drawn does not reach it", path));
  if (!reached) Lost(fmt::format("waited 10 s for \"{}\" to be drawn", path));
  // A person sees a thing appear before they press it.
  Wait(0.3f);
  return thing;
}

void Player::Press(std::string_view path) { hands_->Press(ReachFor(path)); }

void Player::Hold(std::string_view path, float seconds) { hands_->Hold(ReachFor(path), seconds); }

void Player::Steer(std::string_view wheel, Vec2 way) { hands_->Steer(Thing(wheel), way); }

void Player::HoldControl(std::string_view key, bool down) { hands_->HoldControl(Thing(key), down); }

void Player::TapControl(std::string_view key) {
  HoldControl(key, true);
  // The key stays down for two frames, so that the game has a frame in which to see it held before
  // the release.
  stage_->Frames(2);
  HoldControl(key, false);
  stage_->Frames(2);
}

bool Player::HoldControlUntil(std::string_view key, const std::function<bool()>& condition, float seconds) {
  HoldControl(key, true);
  const bool held = stage_->RunUntil(condition, seconds);
  // The key is let go on a timeout too, so a failed wait does not leave it held for the next step.
  // The caller learns of the timeout only from the false result.
  HoldControl(key, false);
  stage_->Frames(2);
  return held;
}

void Player::WalkTo(Vec2 world) {
  WaitUntilFree();
  const Object& character = *state::Game()._player;
  // Arrival means within 0.3 world units, checked against the character's current position.
  // Nothing is checked afterwards: pointer hands stop waiting after 12 s, so a caller that depends
  // on the place must check it.
  hands_->WalkToward(world, [&] { return glm::distance(Vec2(character.Position()), world) < 0.3f; });
}

void Player::Use(std::string_view spot) {
  StartUsing(spot);
  // Just after the hint is taken the player may still count as free. Without this pause the wait
  // below could end before the spot has had any effect.
  Wait(0.3f);
  // Any of these outcomes ends the wait, so the call may return with a bag, a choice, a picture or
  // an action game open. The caller has to deal with it.
  WaitFor("the game to go on", [&] {
    return IsFree() || Sees("Canvas/bag") || Sees("Canvas/option") || state::Game()._bigPicOpen ||
           ShowsGameControls() || ShowsPrompt() || state::SceneName() == "load";
  });
}

void Player::StartUsing(std::string_view spot) {
  const std::string base = fmt::format("scene/{}", spot);
  Object& hint = Thing(base + "/hint");
  WaitUntilFree();
  // A hint that already shows needs no walk. Otherwise the target takes the spot's x and the
  // character's own y: from (1, -2) to a spot at (5, 3), the walk aims at (5, -2).
  if (!hint.IsActive()) {
    const Object& character = *state::Game()._player;
    hands_->WalkToward(Vec2(Thing(base).Position().x, character.Position().y),
                       [&] { return hint.IsActive(); });
    WaitFor(
        fmt::format("the hint of \"{}\"", spot), [&] { return hint.IsActive(); }, 10);
  }
  WaitFor(
      fmt::format("the hint of \"{}\" to be drawn", spot),
      [&] { return !IsScreenCovered() && PressPointOf(hint).has_value(); }, 10);
  Wait(0.4f);
  hands_->UseHint(hint);
  // The hint going away is the sign that the game took the press. Callers rely on this before they
  // look for what the spot does.
  WaitFor(
      fmt::format("the hint of \"{}\" to be taken", spot), [&] { return !hint.IsActive(); }, 5);
}

void Player::Give(std::string_view spot, int item) {
  Use(spot);
  WaitFor(
      "the bag", [&] { return Sees("Canvas/bag"); }, 10);
  Wait(0.3f);
  const Object& icons = Thing("Canvas/bag/icons");
  for (int page = 0; page < 8; ++page) {
    for (int cell = 0; cell < icons.ChildCount(); ++cell) {
      // Icons and cells are paired by index. The match includes the mark before the number, so
      // item 3 fits a picture ending in "#3" or "/3" but not one ending in "#13".
      if (ShowsItem(icons.Child(cell), item)) {
        hands_->Choose(Thing(fmt::format("Canvas/bag/cells/{}", cell)));
        Press("Canvas/bag/confirm");
        WaitFor(
            "the bag to close", [&] { return !Sees("Canvas/bag"); }, 5);
        return;
      }
    }
    // No button to the right means that this was the last page, so the search ends before the
    // limit of eight.
    if (!Sees("Canvas/bag/rightPageButton")) break;
    Press("Canvas/bag/rightPageButton");
  }
  Lost(fmt::format("item {} is not in the bag", item));
}

void Player::OpenBag() {
  WaitUntilFree();
  hands_->OpenBag();
  WaitFor(
      "the bag", [&] { return Sees("Canvas/bag"); }, 5);
  Wait(0.3f);
}

// A turn is recognised by a change of the first icon's picture, which must therefore be read
// before the turn. If there is no page that way, or both pages start with the same picture, the
// wait runs out.
void Player::TurnBagPage(int way) {
  const Object& first = Thing("Canvas/bag/icons").Child(0);
  const std::string before = PictureOf(first);
  const auto turned = [&] { return PictureOf(first) != before; };
  hands_->TurnPage(Thing(way > 0 ? "Canvas/bag/rightPageButton" : "Canvas/bag/leftPageButton"), way, turned);
  WaitFor("the page to turn", turned, 3);
  Wait(0.3f);
}

void Player::TurnPage(std::string_view page, int way) {
  // The callback counts its own calls, answering false the first time and true from then on. A
  // hand that asks before each push thus makes one push, while pointer hands press once and never
  // ask.
  int tries = 0;
  // One press or one push turns one sheet.
  hands_->TurnPage(Thing(page), way, [&] { return tries++ > 0; });
}

void Player::Answer(int number) {
  WaitFor("the answers", [&] { return Sees("Canvas/option"); });
  Press(fmt::format("Canvas/option/{}", number));
  // Waiting for the old answers to go keeps a following Answer from taking them for the next
  // question's.
  WaitFor(
      "the answers to go", [&] { return !Sees("Canvas/option"); }, 5);
}

void Player::Dial(std::string_view lock, std::string_view digits) {
  std::vector<Object*> dials;
  for (Object& dial : Thing(lock).Children()) {
    // Only children with both a face and an arrow are dials. Their order among the children must
    // match the order of the digits: with "407", the first dial found is turned to 4.
    if (dial.TryChild("pic1") && dial.TryChild("arrow")) dials.push_back(&dial);
  }
  if (dials.size() < digits.size()) Lost(fmt::format("\"{}\" has {} dials", lock, dials.size()));
  WaitFor(
      "the lock", [&] { return Sees(lock); }, 5);
  Wait(0.3f);
  for (size_t i = 0; i < digits.size(); ++i) {
    const Object& face = dials[i]->Child("pic1");
    const auto reads_right = [&] { return PictureOf(face).ends_with(digits[i]); };
    hands_->TurnDial(dials, static_cast<int>(i), dials[i]->Child("arrow").Child(0), reads_right);
    // TurnDial reports nothing back, and pointer hands give up after 12 presses, so the face is
    // read once more here.
    if (!reads_right()) Lost(fmt::format("dial {} of \"{}\" never shows {}", i, lock, digits[i]));
  }
}

void Player::SwitchToDog() {
  WaitUntilFree();
  hands_->SwitchTo(Thing("Canvas/headIcon/dog"));
  WaitFor(
      "the dog", [] { return !state::Game().IsBoyPlaying(); }, 5);
  WaitUntilFree();
}

// The dog takes the item at the spot's "take" child, then carries it to the boy. The item counts
// as fetched only once the saved state has it in the bag. There is no switch back to the boy here.
void Player::Fetch(std::string_view spot, int item) {
  const auto in_bag = [item] { return state::Game()._save_items[item] == state::kInBag; };
  SwitchToDog();
  Use(fmt::format("{}/take", spot));
  WaitFor("the dog to take it", [] { return state::Game()._save_scene[95] > 0; });
  WaitUntilFree();
  Object& hand_over = Thing("player/other/dogGiveItem/tips");
  hands_->WalkToward(Vec2(state::Game()._boy->Position()), [&] { return hand_over.IsActive(); });
  WaitFor(
      "the boy to be near", [&] { return hand_over.IsActive(); }, 10);
  // A press that the game does not take, as the dog settles, is made again.
  for (int press = 0; press < 3 && !in_bag(); ++press) {
    Wait(0.4f);
    if (hand_over.IsActive()) hands_->UseHint(hand_over);
    stage_->RunUntil(in_bag, 3);
  }
  WaitFor("it to be in the bag", in_bag);
  WaitUntilFree();
}

void Player::SwitchToBoy() {
  WaitUntilFree();
  hands_->SwitchTo(Thing("Canvas/headIcon/boy"));
  WaitFor(
      "the boy", [] { return state::Game().IsBoyPlaying(); }, 5);
  WaitUntilFree();
}

void Player::Close(std::string_view panel, std::string_view button) {
  hands_->Close(Thing(fmt::format("{}/{}", panel, button)));
  WaitFor(
      fmt::format("\"{}\" to close", panel), [&] { return !Sees(panel); }, 5);
}

void Player::SetVolume(std::string_view row, int percent) {
  const std::string base = fmt::format("Canvas/setting/{}", row);
  WaitFor(
      "the settings", [&] { return Sees(base); }, 5);
  Wait(0.3f);
  Object& track = Thing(base + "/track");
  // The cast comes before the division, so 25 gives 0.25; dividing the integers would give 0.
  hands_->Slide(Thing(base), Thing(base + "/knob"), track, static_cast<float>(percent) / 100);
}

void Player::TapKey(int code) { HoldKey(code, 0); }

void Player::HoldKey(int code, float seconds) {
  // Keys go straight to the stage and not through the hands, so they act the same whichever hands
  // are playing.
  testing_support::Perform(*stage_, {event::Key{code, true}});
  stage_->Run(seconds);
  testing_support::Perform(*stage_, {event::Key{code, false}});
  stage_->Frames(2);
}

void Player::NudgeStick(Vec2 direction) {
  testing_support::Perform(
      *stage_, {event::PadMove{PadAxis::kLeftX, direction.x}, event::PadMove{PadAxis::kLeftY, direction.y}});
  stage_->Run(0.2f);
  // Both axes are set back to zero explicitly, since an axis event reports a position and not a
  // movement that ends by itself.
  testing_support::Perform(*stage_, {event::PadMove{PadAxis::kLeftX, 0}, event::PadMove{PadAxis::kLeftY, 0}});
  stage_->Frames(2);
}

void Player::UnplugPad() { testing_support::Perform(*stage_, {event::PadRemoved{}}); }
void Player::PlugPadIn() { testing_support::Perform(*stage_, {event::PadAdded{}}); }

}  // namespace walkthrough

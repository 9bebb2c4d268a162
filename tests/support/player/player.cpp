#include "support/player/player.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/picking.h"
#include "game/state/game_manager.h"
#include "support/engine/gestures.h"
#include "support/player/sight.h"

namespace walkthrough {

using namespace engine;

Player::Player(std::unique_ptr<Hands> hands, std::uint32_t seed,
               const std::function<void(Environment&)>& adjust)
    : hands_(std::move(hands)) {
  stage_ = std::make_unique<testing_support::Stage>([&](Environment& environment) {
    environment.seed = seed;
    hands_->Prepare(environment);
    if (adjust) adjust(environment);
  });
  hands_->Attach(*stage_, [this](const std::string& what) { Lost(what); });
}

Player::~Player() = default;

// Looking.

bool Player::Sees(std::string_view path) {
  const Object* thing = Look(path);
  return thing && thing->IsActive();
}

std::string Player::Reads(std::string_view path) {
  const Object* thing = Look(path);
  const Label* label = thing ? thing->TryGet<Label>() : nullptr;
  return label ? label->text : "";
}

std::string Player::Text(std::string_view id) {
  std::string text = state::Game()._array_UI.First(id);
  if (text.empty()) throw std::runtime_error(fmt::format("the interface has no text \"{}\"", id));
  return text;
}

Object& Player::Thing(std::string_view path) {
  if (Object* thing = Look(path)) return *thing;
  Lost(fmt::format("there is no \"{}\"", path));
}

// Waiting.

void Player::Wait(float seconds) { stage_->Run(seconds); }

void Player::WaitFor(std::string_view what, const std::function<bool()>& condition, float seconds) {
  if (!stage_->RunUntil(condition, seconds)) Lost(fmt::format("waited {} s for {}", seconds, what));
}

bool Player::IsFree() { return !IsScreenCovered() && Sees("Canvas/menuIcon") && Sees("Canvas/bagIcon"); }

void Player::WaitUntilFree(float seconds) {
  WaitFor(
      "the characters to be free", [&] { return IsFree(); }, seconds);
}

void Player::ArriveIn(std::string_view scene, float seconds) {
  WaitFor(
      fmt::format("scene \"{}\"", scene), [&] { return state::SceneName() == scene && IsFree(); }, seconds);
  if (breaks_in_every_scene_ && scenes_broken_in_.insert(std::string(scene)).second) {
    // Long enough for the game to have kept its own save of the scene, which the title continues from.
    Wait(kAutosaveWait);
    SaveInSlot(kBreakSlot);
    LeaveToTitle();
    Quit();
    Launch();
    ContinueGame();
    ArriveIn(scene, seconds);
    Snap(fmt::format("continued in {}", scene));
    LoadSlot(kBreakSlot);
    ArriveIn(scene, seconds);
  }
}

// The program and the title.

void Player::Launch() {
  StartProgram();
  WaitForTitle();
}

void Player::StartProgram() {
  OpenFirstScene();
  hands_->TakeUp();
}

void Player::WaitForTitle() {
  WaitFor(
      "the title",
      [&] {
        return !IsScreenCovered() && Sees("scene/title/buttons/new") &&
               PressPointOf(Thing("scene/title/buttons/new"));
      },
      90);
}

void Player::Quit() {
  if (Sees("scene/title/buttons/quit")) {
    Press("scene/title/buttons/quit");
    Press("scene/title/gameQuit/confirm");
    WaitFor(
        "the program to end", [] { return App().IsQuitRequested(); }, 5);
  }
  stage_->Restart();
}

void Player::NewGame() {
  Press("scene/title/buttons/new");
  Wait(0.5f);
  if (Sees("scene/title/startNewGameWarning")) Press("scene/title/startNewGameWarning/confirm");
  WaitFor("the opening", [] { return state::SceneName() == "act1"; });
}

void Player::ContinueGame() { Press("scene/title/buttons/continue"); }

// The opening.

void Player::WatchOpening() { ArriveIn("1", 60); }

void Player::SkipOpening() {
  WaitFor("the skip plate", [&] { return Sees("scene/skip") && PressPointOf(Thing("scene/skip")); });
  hands_->Hold(Thing("scene/skip"), 2.5f);
  ArriveIn("1", 10);
}

// Playing.

Object& Player::ReachFor(std::string_view path) {
  Object& thing = Thing(path);
  WaitFor(
      fmt::format("\"{}\" to be drawn", path),
      [&] { return !IsScreenCovered() && (!hands_->NeedsToSee(thing) || PressPointOf(thing).has_value()); },
      10);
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
  stage_->Frames(2);
  HoldControl(key, false);
  stage_->Frames(2);
}

bool Player::HoldControlUntil(std::string_view key, const std::function<bool()>& condition, float seconds) {
  HoldControl(key, true);
  const bool held = stage_->RunUntil(condition, seconds);
  HoldControl(key, false);
  stage_->Frames(2);
  return held;
}

void Player::WalkTo(Vec2 world) {
  WaitUntilFree();
  const Object& character = *state::Game()._player;
  hands_->WalkToward(world, [&] { return glm::distance(Vec2(character.Position()), world) < 0.3f; });
}

void Player::Use(std::string_view spot) {
  StartUsing(spot);
  Wait(0.3f);
  WaitFor("the game to go on", [&] {
    return IsFree() || Sees("Canvas/bag") || Sees("Canvas/option") || state::Game()._bigPicOpen ||
           ShowsGameControls() || ShowsPrompt() || state::SceneName() == "load";
  });
}

void Player::StartUsing(std::string_view spot) {
  const std::string base = fmt::format("scene/{}", spot);
  Object& hint = Thing(base + "/hint");
  WaitUntilFree();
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
      if (ShowsItem(icons.Child(cell), item)) {
        hands_->Choose(Thing(fmt::format("Canvas/bag/cells/{}", cell)));
        Press("Canvas/bag/confirm");
        WaitFor(
            "the bag to close", [&] { return !Sees("Canvas/bag"); }, 5);
        return;
      }
    }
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

void Player::TurnBagPage(int way) {
  const Object& first = Thing("Canvas/bag/icons").Child(0);
  const std::string before = PictureOf(first);
  const auto turned = [&] { return PictureOf(first) != before; };
  hands_->TurnPage(Thing(way > 0 ? "Canvas/bag/rightPageButton" : "Canvas/bag/leftPageButton"), way, turned);
  WaitFor("the page to turn", turned, 3);
  Wait(0.3f);
}

void Player::TurnPage(std::string_view page, int way) {
  int tries = 0;
  // One press or one push turns one sheet.
  hands_->TurnPage(Thing(page), way, [&] { return tries++ > 0; });
}

void Player::Answer(int number) {
  WaitFor("the answers", [&] { return Sees("Canvas/option"); });
  Press(fmt::format("Canvas/option/{}", number));
  WaitFor(
      "the answers to go", [&] { return !Sees("Canvas/option"); }, 5);
}

void Player::Dial(std::string_view lock, std::string_view digits) {
  std::vector<Object*> dials;
  for (Object& dial : Thing(lock).Children()) {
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
  hands_->Slide(Thing(base), Thing(base + "/knob"), track, static_cast<float>(percent) / 100);
}

void Player::TapKey(int code) { HoldKey(code, 0); }

void Player::HoldKey(int code, float seconds) {
  testing_support::Perform(*stage_, {event::Key{code, true}});
  stage_->Run(seconds);
  testing_support::Perform(*stage_, {event::Key{code, false}});
  stage_->Frames(2);
}

void Player::NudgeStick(Vec2 direction) {
  testing_support::Perform(
      *stage_, {event::PadMove{PadAxis::kLeftX, direction.x}, event::PadMove{PadAxis::kLeftY, direction.y}});
  stage_->Run(0.2f);
  testing_support::Perform(*stage_, {event::PadMove{PadAxis::kLeftX, 0}, event::PadMove{PadAxis::kLeftY, 0}});
  stage_->Frames(2);
}

void Player::UnplugPad() { testing_support::Perform(*stage_, {event::PadRemoved{}}); }
void Player::PlugPadIn() { testing_support::Perform(*stage_, {event::PadAdded{}}); }

// The menu.

void Player::OpenMenu() {
  WaitUntilFree();
  hands_->OpenMenu();
  WaitFor(
      "the menu", [&] { return Sees("Canvas/menu"); }, 5);
}

void Player::OpenSlots(std::string_view entry, int slot) {
  OpenMenu();
  Press(fmt::format("Canvas/menu/button/{}", entry));
  WaitFor(
      "the slots", [&] { return Sees("Canvas/save"); }, 5);
  hands_->Choose(Thing(fmt::format("Canvas/save/icon/{}", slot)));
  Press("Canvas/save/confirm");
}

void Player::SaveInSlot(int slot) {
  OpenSlots("save", slot);
  WaitFor(
      "word that it is saved", [&] { return Reads("Canvas/popupMessage/Text") == Text("saved"); }, 5);
  WaitUntilFree();
}

void Player::LoadSlot(int slot) {
  OpenSlots("load", slot);
  WaitFor(
      "the slot's scene to load", [] { return state::SceneName() == "load"; }, 10);
}

void Player::LeaveToTitle() {
  OpenMenu();
  Press("Canvas/menu/button/exit");
  WaitForTitle();
}

// Pictures.

void Player::Snap(std::string_view stage_name) {
  const char* folder = std::getenv("PIER_WALKTHROUGH_PICTURES");
  if (!folder || !*folder) return;
  std::filesystem::create_directories(folder);
  WritePng(Snapshot(), fmt::format("{}/{}-{:02}-{}.png", folder, hands_->Name(), ++pictures_, stage_name));
}

void Player::Lost(const std::string& what) {
  Snap("lost");
  throw std::runtime_error(fmt::format("{} [{} hands, scene \"{}\"; {}]", what, hands_->Name(),
                                       state::SceneName(), DescribeInterface()));
}

}  // namespace walkthrough

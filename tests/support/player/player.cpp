/*
 * Plays the game through a pair of hands on a stage that the player owns, checking what the screen
 * shows before and after its steps. Launch brings up the title, NewGame or ContinueGame leaves it,
 * and ArriveIn then waits for a scene to be playable and runs whatever was booked for the arrival.
 * Waits that run out go through Lost, which takes a picture and throws, so a failed step ends the
 * walkthrough.
 */
#include "support/player/player.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/picking.h"
#include "game/state/game_manager.h"
#include "support/player/sight.h"

namespace walkthrough {

using namespace engine;

Player::Player(std::unique_ptr<Hands> hands, std::uint32_t seed,
               const std::function<void(Environment&)>& adjust)
    : hands_(std::move(hands)) {
  stage_ = std::make_unique<testing_support::Stage>([&](Environment& environment) {
    environment.seed = seed;
    // The hands set the machine up first, so `adjust` has the last word on any setting that both
    // touch.
    hands_->Prepare(environment);
    if (adjust) adjust(environment);
  });
  // A step that the hands give up on ends in the player's own Lost, and so gets the same picture
  // and account of the screen.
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
  // The folder is emptied before the copy starts, so a booking serves one arrival only.
  if (!keep_data_on_arrival_.empty()) KeepData(std::exchange(keep_data_on_arrival_, {}));
  // The scene is entered in the set before the break begins. On the first arrival in scene "3" the
  // insert succeeds; the two nested calls of ArriveIn for "3" find it there already and only wait,
  // which ends the recursion.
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

void Player::KeepData(const std::string& folder) {
  WaitUntilFree();
  Wait(kAutosaveWait);
  // Whatever the folder held before is deleted, so no file of an earlier run mixes with the copy.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::filesystem::copy(stage_->DataFolder(), folder, std::filesystem::copy_options::recursive);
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
        // Sees comes first because Thing throws while the button does not exist yet; the press
        // point is asked for as well, since a drawn button may not have one.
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
  // Runs whether or not the title's quit button was there; without one, this alone ends the
  // program.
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
  // Choosing and confirming are separate steps. For a pad, Choose brings the slot up, and the
  // press of "confirm" under "save" is then a plain A, which acts on that slot.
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
  // Waiting for the "load" scene matters when the slot holds the scene being played: an ArriveIn
  // called straight away could be satisfied by the old scene, before anything had loaded.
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
  // The counter goes up before it is used and is shared by all pictures of this player: a pad's
  // first picture, if it is of a lost step, is "pad-01-lost.png".
  WritePng(Snapshot(), fmt::format("{}/{}-{:02}-{}.png", folder, hands_->Name(), ++pictures_, stage_name));
}

void Player::Lost(const std::string& what) {
  Snap("lost");
  throw std::runtime_error(fmt::format("{} [{} hands, scene \"{}\"; {}]", what, hands_->Name(),
                                       state::SceneName(), DescribeInterface()));
}

}  // namespace walkthrough

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/engine/stage.h"
#include "support/player/hands.h"

namespace walkthrough {

/// Someone playing the game. They look at what the screen shows (which things are drawn, where, and what
/// their labels say) and act only through their hands. Paths are those of testing_support::Stage:
/// "scene/lamp" for a thing of the scene, "Canvas/bag" for the interface.
///
/// A step that cannot be done throws, with what the player saw; the test stops there.
class Player {
 public:
  /// `adjust` may change the machine further, such as its language.
  Player(std::unique_ptr<Hands> hands, std::uint32_t seed,
         const std::function<void(engine::Environment&)>& adjust = {});
  ~Player();

  /// The hands that play, for a step that only they know how to do.
  Hands& hands() { return *hands_; }
  /// The machine that the game runs on, with its log and its data folder.
  testing_support::Stage& stage() { return *stage_; }

  // Looking.

  /// Whether the thing is there and drawn.
  bool Sees(std::string_view path);
  /// What its label says; empty if it has none.
  std::string Reads(std::string_view path);
  /// What the interface text table says for an id, in the language being played; throws if it says nothing.
  static std::string Text(std::string_view id);
  /// The thing itself; throws if there is no such thing.
  Object& Thing(std::string_view path);

  // Waiting.

  void Wait(float seconds);
  /// Waits until the condition holds; throws, naming `what`, if it does not within the time.
  void WaitFor(std::string_view what, const std::function<bool()>& condition, float seconds = 30);
  /// Until the characters are free to walk: the icons of the bag and the menu are up.
  void WaitUntilFree(float seconds = 30);
  /// Until the scene has come and the characters are free in it.
  void ArriveIn(std::string_view scene, float seconds = 60);
  /// From now on, the first time that the player arrives in each scene, they save in slot 1, leave for the
  /// title, quit, start the program again, continue, and load slot 1 from the menu, to play on from what
  /// the saves brought back.
  void BreakInEveryScene() { breaks_in_every_scene_ = true; }
  /// Once the game has kept its own save of where the player is, copies its data folder to `folder`, from
  /// which the program, started with `--data-dir`, continues there.
  void KeepData(const std::string& folder);
  /// The same, on arriving in the next scene.
  void KeepDataOnArrival(std::string folder) { keep_data_on_arrival_ = std::move(folder); }

  // The program and the title.

  /// Starts the program in its data folder, and waits for the title.
  void Launch();
  /// Only starts it.
  void StartProgram();
  /// Ends the program the way its platform does: the title's quit window on a desktop, the system elsewhere.
  void Quit();
  void NewGame();
  void ContinueGame();

  // The opening.

  void WatchOpening();
  /// Holds the skip plate until its arrows are full.
  void SkipOpening();

  // Playing.

  /// Presses an interface button, or a part of a close-up, once it is drawn.
  void Press(std::string_view path);
  /// Keeps it pressed for a while, and lets go.
  void Hold(std::string_view path, float seconds);
  /// Drives one way at full speed until told another; a zero way lets go. `wheel` is the steering wheel
  /// that a phone draws.
  void Steer(std::string_view wheel, Vec2 way);
  /// Holds down a control of an action game, by the key that a phone draws for it, or lets it go.
  void HoldControl(std::string_view key, bool down);
  /// Presses it once.
  void TapControl(std::string_view key);
  /// Holds it until the condition holds, or for at most so long; returns whether it held.
  bool HoldControlUntil(std::string_view key, const std::function<bool()>& condition, float seconds);
  /// Walks the character under control towards a point of the world.
  void WalkTo(Vec2 world);
  /// Walks up to a spot of the scene until its hint shows, and uses the hint. Returns once the game hands
  /// control back or asks for something, such as a close-up to work, a game to play or a prompt to answer.
  void Use(std::string_view spot);
  /// Only walks up and presses the hint, and does not wait for what follows.
  void StartUsing(std::string_view spot);
  /// Uses a spot that opens the bag, and gives it an item from the bag.
  void Give(std::string_view spot, int item);
  void OpenBag();
  /// Turns the open bag to the next page (1) or the one before (-1).
  void TurnBagPage(int way);
  /// Turns a page of a book in a close-up one way (1 for on, -1 for back), by the edge of the page that
  /// `page` is.
  void TurnPage(std::string_view page, int way);
  /// Chooses one of the answers offered, counting from 0.
  void Answer(int number);
  /// Sets a lock's dials to a number, one digit to a dial. `lock` holds the dials, each with its face "pic1",
  /// whose picture's name ends in the digit that it shows, and its "arrow"s.
  void Dial(std::string_view lock, std::string_view digits);
  void SwitchToDog();
  void SwitchToBoy();
  /// Sends the dog for a thing that only he can reach (the spot's child "take"), walks him back to the boy
  /// and has him hand it over, until the item is in the bag.
  void Fetch(std::string_view spot, int item);

  /// Closes a panel of the interface, such as "Canvas/setting", or a close-up, by its `button` (a path
  /// from the panel).
  void Close(std::string_view panel, std::string_view button = "close");
  /// Sets the music ("bgm") or the sound effects ("sound") in the settings, in percent.
  void SetVolume(std::string_view row, int percent);

  /// Keys of the keyboard, by the codes of engine/input/keys.h.
  void TapKey(int code);
  void HoldKey(int code, float seconds);
  /// Nudges the stick of a pad that is plugged in, and lets it go.
  void NudgeStick(Vec2 direction);
  /// Pulls a pad's cable out, or puts it back.
  void UnplugPad();
  void PlugPadIn();

  // The menu.

  void OpenMenu();
  /// Saves in one of the eight slots, counting from 1.
  void SaveInSlot(int slot);
  void LoadSlot(int slot);
  /// Leaves the game for the title through the menu.
  void LeaveToTitle();

  /// Writes a picture of the screen to the folder that PIER_WALKTHROUGH_PICTURES names, if it names one.
  void Snap(std::string_view stage_name);

  /// Throws, with what is on the screen.
  [[noreturn]] void Lost(const std::string& what);

 private:
  bool IsFree();
  /// Waits until the thing is drawn on an uncovered screen, and the moment it takes a person to see it.
  Object& ReachFor(std::string_view path);
  void OpenSlots(std::string_view entry, int slot);
  void WaitForTitle();

  static constexpr int kBreakSlot = 1;
  /// More than the game waits between its own saves.
  static constexpr float kAutosaveWait = 10.5f;

  bool breaks_in_every_scene_ = false;
  std::string keep_data_on_arrival_;
  std::set<std::string> scenes_broken_in_;
  std::unique_ptr<Hands> hands_;
  std::unique_ptr<testing_support::Stage> stage_;
  int pictures_ = 0;
};

}  // namespace walkthrough

#include "engine/core/assets.h"
#include "framework/save/save_data_manager.h"
#include "game/state/game_manager.h"
#include "support/player/player.h"

namespace walkthrough {
namespace {

using state::Game;

/// Scene "1" with more things: one that takes the dog into the party as the scene goes, a notice that shows a
/// pop-up message when used, a bench where the boy sits for half a minute, and a telescope that holds the
/// characters until it is closed, as a puzzle does.
constexpr std::string_view kMoreOfTheQuay = R"(
    - {name: outgoing, with: [dogShow: {_enShow: false, _disShow: true}]}
    - {use: spot, name: bench, at: [2.5, -3.9], children: [{use: act, lasts: 30, saves: false}]}
    - use: spot
      name: telescope
      at: [0.5, -3.9]
      children:
        - name: act
          active: false
          with: [waitingShows: {_waitingTime: 0.3, _object: [hold]}]
          children: [{name: hold, active: false, with: [playerInAction: {_enInAction: true}]}]
    - use: spot
      name: notice
      at: [-2.5, -3.9]
      children: [{name: act, active: false, with: [showPopupMessage: {_num: saved}]}]
)";

/// A mouse player on the quay, with a pad plugged in too.
class Leaving : public testing::Test {
 protected:
  void SetUp() override {
    player.stage().Put("scenes/1.yaml",
                       engine::Shared<engine::Assets>().Read("scenes/1.yaml") + std::string(kMoreOfTheQuay));
    player.Launch();
    player.PlugPadIn();
    player.NewGame();
    player.SkipOpening();
  }

  /// Starts something that holds the characters, and pulls the pad out once `begun` shows.
  void InterruptWithTheMenu(std::string_view spot, std::string_view begun) {
    player.StartUsing(spot);
    player.WaitFor(
        "it to begin", [&] { return player.Sees(begun) && !player.Sees("Canvas/menuIcon"); }, 5);
    player.Wait(0.1f);
    player.UnplugPad();
    player.WaitFor(
        "the menu", [&] { return player.Sees("Canvas/menu"); }, 2);
  }

  Player player{MakeMouse(), 13};
};

TEST_F(Leaving, LeavesTheOutgoingSceneNoWayToChangeTheStateThatComesIn) {
  player.SaveInSlot(3);
  ASSERT_FALSE(Game().IsDogInParty());
  player.LoadSlot(3);
  player.ArriveIn("1");
  EXPECT_FALSE(Game().IsDogInParty());
  EXPECT_FALSE(player.Sees("Canvas/headIcon"));

  player.LeaveToTitle();
  EXPECT_FALSE(Game().IsDogInParty());
}

struct CutOff {
  std::string spot;
  std::string begun;
  /// "load" a slot, or leave for the "title" and start anew.
  std::string way_out;
};

void PrintTo(const CutOff& cut_off, std::ostream* out) { *out << cut_off.spot << ", " << cut_off.way_out; }

class CutOffByTheMenu : public Leaving, public testing::WithParamInterface<CutOff> {};

TEST_P(CutOffByTheMenu, LeavesTheCharactersFreeWhereverThePlayerGoes) {
  // Once the lamp is lit, nothing on the quay holds the characters or lets them go on arrival.
  player.Use("lantern");
  player.Give("lamp", 0);
  player.WaitUntilFree();
  player.SaveInSlot(3);
  InterruptWithTheMenu(GetParam().spot, GetParam().begun);
  if (GetParam().way_out == "load") {
    player.Press("Canvas/menu/button/load");
    player.hands().Choose(player.Thing("Canvas/save/icon/3"));
    player.Press("Canvas/save/confirm");
  } else {
    player.Press("Canvas/menu/button/exit");
    player.WaitFor(
        "the title", [] { return state::SceneName() == "start"; }, 10);
    player.NewGame();
    player.SkipOpening();
  }
  player.ArriveIn("1", 20);
  player.Use("timetable");
  player.WaitUntilFree(10);
}

INSTANTIATE_TEST_SUITE_P(Ways, CutOffByTheMenu,
                         testing::Values(CutOff{"telescope", "scene/telescope/act/hold", "load"},
                                         CutOff{"telescope", "scene/telescope/act/hold", "title"},
                                         CutOff{"notice", "Canvas/popupMessage", "load"},
                                         CutOff{"notice", "Canvas/popupMessage", "title"}),
                         [](const auto& info) { return info.param.spot + "_" + info.param.way_out; });

TEST_F(Leaving, RefusesToSaveHalfOfAScriptedAction) {
  InterruptWithTheMenu("bench", "scene/bench/act");
  player.Press("Canvas/menu/button/save");
  player.hands().Choose(player.Thing("Canvas/save/icon/5"));
  player.Press("Canvas/save/confirm");
  player.WaitFor(
      "word that it cannot be saved now",
      [&] { return player.Reads("Canvas/popupMessage/Text") == Player::Text("cantSave"); }, 5);
  EXPECT_EQ(framework::SaveDataManager::GetData("5sceneName", ""), "");

  player.WaitUntilFree(40);
  player.SaveInSlot(5);
  EXPECT_EQ(framework::SaveDataManager::GetData("5sceneName", ""), "1");
}

}  // namespace
}  // namespace walkthrough

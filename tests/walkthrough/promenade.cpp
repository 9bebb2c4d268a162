// The quay and the pier gate: Milo lights the lamp at the steps, frees and names the dog, and the dog opens
// the gate.

#include "game/state/game_manager.h"
#include "walkthrough/chapter.h"

WALKTHROUGH_CHAPTER(1, promenade) {
  player.ArriveIn("1");
  player.Snap("quay");
  player.Use("to2");
  player.Wait(3);
  EXPECT_EQ(state::SceneName(), "1") << "the steps up to the gate are still dark";

  player.Use("lantern");
  player.Give("lamp", 0);
  player.WaitUntilFree();
  player.Snap("lamp lit");
  player.Use("to2");

  player.ArriveIn("2");
  player.Snap("gate");
  player.Use("shell");
  player.Give("net", 1);
  // The first name makes him sneeze, and the question comes again.
  player.Answer(0);
  player.Answer(2);
  player.WaitUntilFree();
  EXPECT_TRUE(player.Sees("Canvas/headIcon/dog")) << "the dog has joined";

  player.SwitchToDog();
  player.Use("latchRope");
  player.WaitFor("the gate to open",
                 [&] { return !player.Sees("scene/latchRope/hint") && player.Sees("Canvas/menuIcon"); });
  player.WaitUntilFree();
  EXPECT_TRUE(state::Game().IsBoyPlaying()) << "the boy takes over again once the latch is pulled";
  player.Snap("gate open");
}

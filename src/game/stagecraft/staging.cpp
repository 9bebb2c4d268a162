#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/navigation/agent.h"
#include "engine/scene/builder.h"
#include "game/stagecraft/sound.h"
#include "game/stagecraft/stagecraft.h"
#include "game/state/actor.h"
#include "game/state/auto_layer.h"
#include "game/state/condition.h"
#include "game/state/standing_room.h"
#include "game/state/world_map.h"

// What the scene templates are made of.

namespace stagecraft {
namespace {

/// Holds the characters while it is shown. Holds may overlap: the last to end lets go.
struct Hold : Component {
  struct Count {
    int shown = 0;
  };

  void OnActivate() override {
    ++Shared<Count>().shown;
    if (GameManager::_instance()) Game().HoldCharacters(true);
  }

  void OnFrame() override {
    if (GameManager::_instance() && !Game()._playerInAction) Game().HoldCharacters(true);
  }

  void OnDeactivate() override {
    if (--Shared<Count>().shown == 0 && GameManager::_instance()) Game().HoldCharacters(false);
  }
};

/// Walks the character under control up to its own position, shows an object, and hides itself.
struct Approach : Component {
  /// How far to the side he stops; below 0 he only turns.
  float gap = 0;
  Link then;
  FIELDS(gap, then)

  void OnActivate() override { Start(&Approach::Go); }

  Routine Go() {
    constexpr float kLongestWalk = 3;
    GameManager& game = Game();
    Object& actor = *game._player;
    Agent& agent = actor.Get<Agent>();
    const Vec2 place = Self().Position();
    const bool from_left = actor.Position().x < place.x;
    // The other character, who is in this scene, makes room rather than keeping him from the thing; unless a
    // scene holds him where he is, carried or seated, with his depth sorting off.
    Object& other = game.IsBoyPlaying() ? *game._dog : *game._boy;
    const bool can_step_aside = other.IsActive() && other.Get<autoLayer>()._canLayer;
    Object* making_room = nullptr;
    if (gap >= 0) {
      // Beside whoever stands there, never inside them.
      const Vec2 goal = ClearOfFigures(actor, place + Vec2(from_left ? -gap : gap, 0), from_left, &other);
      agent.max_speed = game._playerSpeed;
      WalkTo(actor, goal);
      Face(actor, goal.x > actor.Position().x);
      SetWalking(actor, true);
      if (can_step_aside) {
        if (const std::optional<Vec2> aside = RoomFor(actor, goal, other)) {
          making_room = &other;
          WalkTo(other, *aside);
          Face(other, aside->x > other.Position().x);
          SetWalking(other, true);
        }
      }
    }
    for (float time = 0; time < kLongestWalk; time += Time().delta) {
      co_await NextFrame();
      if (!agent.HasDestination()) break;
    }
    Halt(actor);
    SetWalking(actor, false);
    Face(actor, from_left);
    if (making_room) {
      for (float time = 0; time < kLongestWalk && making_room->Get<Agent>().HasDestination();
           time += Time().delta)
        co_await NextFrame();
      Halt(*making_room);
      SetWalking(*making_room, false);
    }
    then->Show();
    Self().Hide();
  }
};

/// On an arrival point: turns both characters towards the middle, the dog a step ahead of the boy.
struct FaceInwards : Component {
  void OnActivate() override {
    const Vec2 point = Self().Position();
    const bool right = point.x < 0;
    Object &boy = *Game()._boy, &dog = *Game()._dog;
    Face(boy, right);
    Face(dog, right);
    if (Distance(boy.Position(), dog.Position()) < 0.1f)
      dog.MoveTo(ClearOfFigures(dog, point + Vec2(right ? 1.3f : -1.3f, -0.15f), !right, &boy));
  }
};

/// Writes all that an event changes in the world in one moment, and saves it.
struct Outcome : Component {
  /// Scene cells that become 1.
  std::vector<int> cells;
  /// Items that come into the bag, and items that are used up: only those in the bag, since what was never
  /// held cannot be spent.
  std::vector<int> gives, uses;
  /// Any other change, written like "scene78=2".
  Conditions sets;
  bool saves = true;
  FIELDS(cells, gives, uses, sets, saves)

  void Check() const override {
    std::ranges::for_each(cells, SceneCells::CheckIndex);
    std::ranges::for_each(gives, ItemCells::CheckIndex);
    std::ranges::for_each(uses, ItemCells::CheckIndex);
    CheckConditions(sets, "=");
    for (const int cell : cells) CheckWrite(CellArray::scene, cell);
    for (const int item : gives) CheckWrite(CellArray::items, item);
    for (const int item : uses) CheckWrite(CellArray::items, item);
    for (const std::string& text : sets) {
      if (const auto change = Condition::Parse(text, "="))
        CheckWrite(change->array, change->index, change->value);
    }
  }

  void OnActivate() override {
    GameManager& game = Game();
    for (const int cell : cells) game._save_scene[cell] = 1;
    for (const int item : gives) game._save_items[item] = kInBag;
    for (const int item : uses) {
      if (game._save_items[item] == kInBag) game._save_items[item] = kUsed;
    }
    for (const std::string& text : sets) {
      if (const auto change = Condition::Parse(text, "="))
        CellOf(game, change->array, change->index) = change->value;
    }
    if (!saves || game._save_game[flag::kSavingBlocked] != 0) return;
    game.RecordPositions();
    game._void_save("0");
  }
};

/// Plays an effect to its end, however soon its own object is hidden.
struct SoundCue : Component {
  Sound sound;
  FIELDS(sound)

  void OnActivate() override {
    if (!GameManager::_instance()) return;
    if (!voice_) {
      voice_ = Instantiate("voice");
      voice_->Get<AudioSource>().clip = sound;
    }
    PlaySound(*voice_);
  }

 private:
  Link voice_;
};

/// Shows one of two objects by a test of the world state, and hides itself so that it can be asked again.
struct Either : Component {
  Conditions when;
  Link then, otherwise;
  /// One of the conditions is enough.
  bool any = false;
  FIELDS(when, then, otherwise, any)

  void Check() const override { CheckConditions(when, kTriggerComparisons); }

  void OnActivate() override {
    const bool holds = any ? AnyHolds(when, Game()) : AllHold(when, Game(), kTriggerComparisons);
    ShowIfSet(holds ? then : otherwise);
    After(0, &Either::Finish);
  }

  void Finish() { Self().Hide(); }
};

COMPONENTS(Hold, Approach, FaceInwards, Outcome, SoundCue, Either)

}  // namespace
}  // namespace stagecraft

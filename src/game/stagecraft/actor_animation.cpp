#include "engine/animation/animator.h"
#include "engine/core/commands.h"
#include "game/stagecraft/actor_choice.h"

namespace stagecraft {
namespace {

/// Plays a state or sets the parameter "int", after a delay.
struct playerAnima : ActorComponent {
  float _waitingTime = 0;
  std::string _anima;
  int _animaInt = -1;
  MORE_FIELDS(ActorComponent, _waitingTime, _anima, _animaInt)

  void OnActivate() override {
    ChooseActor();
    Start(&playerAnima::_IE);
  }

  void OnDeactivate() override {
    if (_anima == "think" || _anima == "think2") Game()._boy->Get<Animator>().Trigger("stand");
  }

  Routine _IE() {
    co_await Seconds(0.02f);
    co_await Seconds(_waitingTime);
    Animate(*_player, _anima, _animaInt);
  }
};

struct playerAnimaInt : ActorComponent {
  int _animaInt = 0;
  MORE_FIELDS(ActorComponent, _animaInt)

  void OnActivate() override { ChooseActor().Get<Animator>().SetInt(_animaInt); }
};

struct dis_playerAnima : Component {
  std::string _anima;
  int _animaInt = -1;
  FIELDS(_anima, _animaInt)

  void OnDeactivate() override { Animate(*Game()._player, _anima, _animaInt); }
};

struct disPlayerAnima_stand : Component {
  void OnDeactivate() override { Game()._player->Get<Animator>().Play("stand"); }
};

/// Stands the characters that a beat posed once it is over, when they are still in a pose that only walking
/// would end, so that a scene goes on with them on their feet. Poses that last until told are left alone.
struct PoseEnds : Component {
  /// The poses that the beat gave, empty for a character that it left as he was.
  std::string boy, dog;
  FIELDS(boy, dog)

  void OnDeactivate() override {
    if (!GameManager::_instance()) return;
    for (const auto& [posed, actor] : {std::pair{&boy, &*Game()._boy}, std::pair{&dog, &*Game()._dog}}) {
      Animator& animator = actor->Get<Animator>();
      if (!posed->empty() && animator.State() != "stand" && animator.StateOnInt(1) == "walk")
        animator.Play("stand");
    }
  }
};

/// A component whose name says all: "boyTrigger_fall" fires the trigger "fall" on the boy, and
/// "dogAnima_jump" plays the state "jump" on the dog.
struct Cue : Component {
  void OnActivate() override {
    const std::string_view name = Type().name;
    const std::string cue(name.substr(name.find('_') + 1));
    Animator& animator = OneActor(name.starts_with("boy"), true).Get<Animator>();
    name.starts_with("dogAnima") ? animator.Play(cue) : animator.Trigger(cue);
  }
};

constexpr std::array<std::string_view, 25> kCues{"boyTrigger_fall",
                                                 "boyTrigger_HalfSquat",
                                                 "boyTrigger_jumpHook",
                                                 "boyTrigger_look",
                                                 "boyTrigger_lookDown",
                                                 "boyTrigger_lookUp",
                                                 "boyTrigger_lookUp2",
                                                 "boyTrigger_roll",
                                                 "boyTrigger_ropeStand",
                                                 "boyTrigger_ropeWalk",
                                                 "boyTrigger_ropeWalkFallLeft",
                                                 "boyTrigger_ropeWalkFallRight",
                                                 "boyTrigger_squatLookDown",
                                                 "boyTrigger_squatStand",
                                                 "boyTrigger_stand",
                                                 "boyTrigger_talkUpward",
                                                 "boyTrigger_think",
                                                 "boyTrigger_think2",
                                                 "dogTrigger_biteRope",
                                                 "dogTrigger_lookUp",
                                                 "dogTrigger_stand",
                                                 "dogAnima_barking",
                                                 "dogAnima_jump",
                                                 "dogAnima_jumpUp",
                                                 "dogAnima_stand"};

void RegisterCues() {
  static std::array<ComponentType, kCues.size()> types;
  for (size_t i = 0; i < kCues.size(); ++i) {
    types[i] = TypeOf<Cue>();
    types[i].name = kCues[i];
    RegisterComponent(types[i]);
  }
}

AT_PROGRAM_START(RegisterCues());
COMPONENTS(playerAnima, playerAnimaInt, dis_playerAnima, disPlayerAnima_stand, PoseEnds)

}  // namespace
}  // namespace stagecraft

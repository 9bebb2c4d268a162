/*
 * Components that move, turn, scale and re-parent the characters, or record where they belong.
 * Some act at once on the live objects, some run a routine over time, and some only write a scene
 * name or position into the GameManager, which the arrival code reads when a scene opens. Walking
 * and carrying also drive the characters' physics body, animation and sorting.
 */
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "game/stagecraft/actor_choice.h"
#include "game/state/auto_layer.h"

namespace stagecraft {
namespace {

/// Walks a character to its own position, and hides itself on arrival.
struct playerMove : ActorComponent {
  float _moveSpeed = 1;
  float _moveCloseRange = 0;
  bool _autoAnima = false, _autoScale = false, _findPath = false;
  bool _doneAnimaStand = true;
  Link _doneShowObject;
  MORE_FIELDS(ActorComponent, _moveSpeed, _moveCloseRange, _autoAnima, _autoScale, _findPath, _doneAnimaStand,
              _doneShowObject)

  void OnActivate() override {
    // The range is derived here, replacing any value set in the field. A speed of 4 gives 0.2,
    // while one wait of 0.02 s covers about 0.08, so the walker comes within range instead of
    // jumping across the target.
    _moveCloseRange = _findPath ? 0.2f : _moveSpeed / 20;
    ChooseActor();
    Start(&playerMove::_IE_move);
  }

  Routine _IE_move() {
    co_await Seconds(0.02f);
    Halt(*_player);
    // Both positions are read anew on each pass, so the walk also follows a target that moves.
    while (Distance(_player->Position(), Self().Position()) > _moveCloseRange) {
      Step(*_player, Self().Position());
      co_await Seconds(0.02f);
    }
    // Closes the gap that the range leaves, so the character ends exactly on the target.
    _player->SetPosition(Self().Position());
    Halt(*_player);
    if (_doneAnimaStand) SetWalking(*_player, false);
    ShowIfSet(_doneShowObject);
    // Stays last, so that the standing pose and _doneShowObject are dealt with before this object
    // goes away.
    Self().Hide();
  }

  void Step(Object& actor, Vec2 target) const {
    if (_findPath) {
      WalkTo(actor, target);
    } else {
      // The direction is worked out again at each step, which corrects any drift.
      actor.Get<Body>().velocity = Direction(actor.Position(), target) * _moveSpeed;
    }
    if (_autoAnima) SetWalking(actor, true);
    if (_autoScale) Face(actor, target.x > actor.Position().x);
  }
};

struct playerTurn : ActorComponent {
  bool _left = false, _right = false;
  MORE_FIELDS(ActorComponent, _left, _right)

  void OnActivate() override { Face(ChooseActor(), _right); }
};

/// Puts characters at a point; with `_update`, every frame.
struct playerPosition : Component {
  Link _position;
  bool _boy = true, _dog = false;
  bool _update = false;
  FIELDS(_position, _boy, _dog, _update)

  void OnActivate() override { Place(); }
  void OnFrame() override {
    if (_update) Place();
  }

  // Without a _position, this component's own object is the point. The point is read at each call,
  // so with _update the characters keep up with one that moves.
  void Place() const {
    if (!GameManager::_instance()) return;
    ForEachActor(_boy, _dog, false,
                 [this](Object& actor) { actor.SetPosition(_position.Or(Self()).Position()); });
  }
};

/// Says where characters will stand when their scene opens.
struct playerNowPosition : Component {
  bool _isBoy = false, _isDog = false;
  Vec2 _position{0};
  FIELDS(_isBoy, _isDog, _position)

  void OnActivate() override {
    // Nothing moves now. The position is used at the next arrival, and only if the boy's recorded
    // scene is the one that opens.
    if (_isBoy) Game()._boyNowPosition = _position;
    if (_isDog) Game()._dogNowPosition = _position;
  }
};

/// Says which scene characters are in.
struct playerGoScene : Component {
  bool _isBoy = false, _isDog = false;
  std::string _sceneName;
  FIELDS(_isBoy, _isDog, _sceneName)

  void OnActivate() override {
    // The name must equal the opened scene's name exactly; otherwise the arrival code parks the
    // character out of sight.
    if (_isBoy) Game()._boyNowScene = _sceneName;
    if (_isDog) Game()._dogNowScene = _sceneName;
  }
};

struct playerScale : Component {
  bool _isBoy = false, _isDog = false;
  Vec2 _scale{0};
  float _time = 0;
  Link _object;
  FIELDS(_isBoy, _isDog, _scale, _time, _object)

  void OnActivate() override {
    ForEachActor(_isBoy, _isDog, false, [this](Object& actor) { _object = actor; });
    // A scale of (0, 0) means that none is set, and nothing starts. With neither flag set, _object
    // keeps the link it was given.
    if (_object && _scale != Vec2(0)) Start(ScaleOverTime(_object, _scale, _time));
  }
};

/// Lets the character under control ride on an object, or takes him off again.
struct playerParent : Component {
  Link _parent;
  bool _isPlayer = false, _changePlayerBack = false;
  FIELDS(_parent, _isPlayer, _changePlayerBack)

  void OnActivate() override {
    if (_isPlayer) Move(*_parent, true);
    // Runs second, so with both flags set the character ends up off the object.
    if (_changePlayerBack) Move(Game()._UI_Canvas->Parent(), false);
  }

  static void Move(Object& parent, bool riding) {
    Game()._player->SetParent(parent);
    // While riding, the body is kinematic, so forces do not push it off the object that carries
    // it.
    Game()._player->Get<Body>().kinematic = riding;
  }
};

struct changePlayerParent : Component {
  Link _parent;
  bool _enChange = false, _enChangeBack = false;
  bool _isBoy = false, _isDog = false;
  FIELDS(_parent, _enChange, _enChangeBack, _isBoy, _isDog)

  void OnActivate() override {
    ForEachActor(_isBoy, _isDog, false, [this](Object& actor) {
      if (_enChange) actor.SetParent(*_parent);
      // Applied after _enChange, so going back wins if both are set. The body is left alone,
      // unlike in playerParent.
      if (_enChangeBack) actor.SetParent(Game().Self().Parent());
    });
  }
};

/// The boy carries the dog. The dog's depth sorting stays off until something switches it on again.
struct holdingDog : Component {
  Link _boyHand;
  FIELDS(_boyHand)

  void OnActivate() override {
    _boyHand = Game().boy_hand;
    Start(&holdingDog::_IE);
  }

  Routine _IE() {
    co_await Seconds(0.1f);
    Object& dog = *Game()._dog;
    dog.Get<Animator>().Play("holdingByBoy");
    // Sorting goes off before the dog takes the fixed order of the boy's hand, which is read once.
    dog.Get<autoLayer>()._canLayer = false;
    SetOrder(dog, _boyHand->Get<SpriteRenderer>().order);
  }

  void OnFrame() override {
    // Copying the scale gives the dog's figure the same size and mirroring as the boy's on every
    // frame.
    Game()._dog->Child(0).SetLocalScale(Game()._boy->Child(0).LocalScale());
    // A hand at (2, 1, 0) puts the dog at (2, 0.75, 0.3).
    Game()._dog->SetPosition(_boyHand->Position() + Vec3(0, -0.25f, 0.3f));
  }
};

COMPONENTS(playerMove, playerTurn, playerPosition, playerNowPosition, playerGoScene, playerScale,
           playerParent, changePlayerParent, holdingDog)

}  // namespace
}  // namespace stagecraft

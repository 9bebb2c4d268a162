#pragma once

#include "engine/physics/contact_listener.h"
#include "game/stagecraft/stagecraft.h"
#include "game/state/condition.h"

namespace stagecraft {

/// Shows its objects when the character under control walks in and all its conditions hold.
struct colliderForPlayer : Component, ContactListener {
  bool _isBoy = true;
  bool _isDog = false;
  Link _object1, _object2;
  /// Also works while a close-up is open.
  bool _isBigPicCollider = false;
  bool _exitHide = true;
  Conditions _gm;
  FIELDS(_isBoy, _isDog, _object1, _object2, _isBigPicCollider, _exitHide, _gm)

  void OnActivate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Check() const override { CheckConditions(_gm, kTriggerComparisons); }

 private:
  bool IsFor(Object& actor) const;
  bool IsBehindCloseUp() const { return Game()._bigPicOpen && !_isBigPicCollider; }
  void _TriggerEnter();
  void _v_show();
  Routine _IE();
};

}  // namespace stagecraft

#pragma once

#include "game/stagecraft/stagecraft.h"

namespace interface {

using namespace stagecraft;

/// The eight slots, in two rows of four. Its buttons do the choosing, saving and loading.
struct UI_save : Component {
  enum Mode { kSave, kLoad };

  int _mode = kSave;
  /// The chosen slot, from 1; 0 for none.
  int _choose = 0;
  /// Has a child for each mode.
  Link heading;
  FIELDS(_mode, _choose, heading)

  void Open(int mode);

  void OnCreate() override;
  void OnActivate() override;
  void OnFrame() override;
  void OnDeactivate() override { Game()._saveOpen = false; }

 private:
  void ReadStick();
  Routine _IE_CanBeControlled();

  bool _CanBeControlled = true;
  Link _8icon, _confirm;
};

}  // namespace interface

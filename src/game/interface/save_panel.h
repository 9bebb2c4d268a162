#pragma once

#include "game/interface/panel.h"

namespace interface {

/// The eight slots, in two rows of four. Its buttons do the choosing, saving and loading.
struct UI_save : Panel {
  enum Mode { kSave, kLoad };

  int _mode = kSave;
  /// The chosen slot, from 1; 0 for none.
  int _choose = 0;
  /// Has a child for each mode.
  Link heading;
  FIELDS(_mode, _choose, heading)

  UI_save() : Panel(&GameManager::_saveOpen) {}

  void Open(int mode);

  void FindParts() override;
  void Check() const override;
  void OnFrame() override;

  /// What asks to save or load in the chosen slot, with a child for each mode; and the chosen slot's frame.
  Object& Confirm() const { return *_confirm; }
  Object& Frame() const { return *choose_; }

 private:
  void OnOpen() override;
  void ReadStick();

  Link _8icon, _confirm, choose_;
};

}  // namespace interface

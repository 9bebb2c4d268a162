#pragma once

#include "game/stagecraft/stagecraft.h"

namespace interface {

using namespace stagecraft;

/// The one list of answers. Its first children are the entries, each with a highlight, a plate and a label.
struct option : Component {
  /// As many as the list's template holds.
  static constexpr int kEntries = 4;

  int _optionNum = 0;
  /// What each answer shows.
  std::vector<Link> _optionShow;
  int _nowChooseOption = 0;

  /// Gives an answer, and closes the list.
  void Answer(int index);

  void FindParts() override;
  void OnActivate() override;
  void OnFrame() override;
  void OnDeactivate() override { Game()._optionOpen = false; }

 private:
  void Highlight() const;
  Routine _IE_select();

  bool _canClick = false;
  Link _sound;
};

}  // namespace interface

#pragma once

#include "game/stagecraft/stagecraft.h"

namespace interface {

using namespace stagecraft;

/// What the boy carries, in pages of nine: to look through, or to give to a hotspot that asks for something.
class UI_bag : public Component {
 public:
  enum Mode { kUse, kBrowse };

  int _mode = kUse;
  /// Their children are the nine pictures and the nine highlights, row by row.
  Link _icon, _iconBG;
  /// The description is the label on its first child's first child.
  Link _itemsDetail;
  FIELDS(_mode, _icon, _iconBG, _itemsDetail)

  /// The items in the bag, in ascending order.
  std::vector<int> _list;
  int _nowPage = 0;
  /// The chosen cell of the page, and the item in it; -1 for none.
  int _3x3choose = -1, _itemChoose = -1;

  void Open(Mode mode);
  /// Chooses a cell of the page, unless it is empty.
  void _3x3(int cell);
  void _rightPage();
  void _leftPage();
  /// Acts on the chosen item, and closes.
  void _useItems();

  void FindParts() override;
  void OnActivate() override;
  void OnFrame() override;
  void OnDeactivate() override { Game()._bagOpen = false; }

 private:
  /// How many items there are from the first cell of this page on.
  int CountFromHere() const;
  void ShowPage(int page);
  void Describe();
  /// What the chosen item does with no hotspot asking for it, or null.
  Object* OwnUse() const;
  void Give() const;
  /// Where nothing can be done from here with the chosen item, the bag says how items are used on things.
  void SayHowToUse();
  void ReadStick();
  void CoolDown();
  void _start();
  void _v_CanBeControlled() { _CanBeControlled = true; }

  Link _confirm, _sound1, _rightPageButton, _leftPageButton, _howTo;
  bool _CanBeControlled = false;
  Run textIe;
};

/// The game's one bag.
UI_bag& Bag();

/// Opens it above its icon, to be looked through.
void BrowseBag();

}  // namespace interface

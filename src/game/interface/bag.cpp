/*
 * Shows the carried items nine to a page and acts on the chosen one, either giving it to the
 * hotspot that asked or opening the item's own use. The list is rebuilt from the saved cells
 * whenever the bag is activated, and stays fixed while it is open. Mouse and pad both choose
 * through _3x3, which keeps the cell, the item, the highlight and the description in step.
 * _CanBeControlled holds back the stick and the confirm for a moment after opening and after each
 * stick move.
 */
#include "game/interface/bag.h"

#include <algorithm>

#include "engine/graphics/sprite_renderer.h"
#include "framework/text/text_symbol_processing.h"
#include "game/stagecraft/sound.h"
#include "game/state/actor.h"
#include "game/state/controls.h"
#include "game/state/named_cells.h"

namespace interface {
namespace {

// Cells count row by row from 0, so cell 5 is row 5 / 3 = 1, column 5 % 3 = 2.
constexpr int kColumns = 3;
constexpr int kCells = 9;

}  // namespace

UI_bag& Bag() { return Game()._UI_bag->Get<UI_bag>(); }

void BrowseBag() {
  // The offset is taken from the icon's local position, which works because bag and icon are both
  // children of the canvas.
  Bag().Open(UI_bag::kBrowse);
  Bag().Self().SetLocalPosition(Game()._icon_bag->LocalPosition() + Vec3(-250, 400, 0));
}

void UI_bag::Open(Mode mode) {
  Self().Show();
  _mode = mode;
  // When browsing, the button stays hidden until _3x3 finds that the chosen item has a use of its
  // own.
  _confirm->SetShown(mode == kUse);
  SayHowToUse();
}

void UI_bag::FindParts() {
  _confirm = Self().Child("confirm");
  _sound1 = Self().Child("sound1");
  _rightPageButton = Self().Child("rightPageButton");
  _leftPageButton = Self().Child("leftPageButton");
  _howTo = Self().Child("howTo");
}

void UI_bag::OnActivate() {
  Game()._bagOpen = true;

  // The list must be complete before ShowPage counts from it. Going through the item numbers
  // upwards is what keeps it in ascending order.
  _list.clear();
  for (int item = 0; item < ItemCells::size(); ++item) {
    if (Game()._save_items[item] == kInBag) _list.push_back(item);
  }
  _itemChoose = _3x3choose = -1;
  HideChildren(*_iconBG);
  _itemsDetail->Hide();
  ShowPage(0);
  After(0.1f, &UI_bag::_start);
  CoolDown();
}

void UI_bag::_start() {
  Halt(*Game()._player);
  SetWalking(*Game()._player, false);
}

// Lets a held stick move one cell per 0.2 seconds, and keeps the press that opened the bag from
// confirming as well.
void UI_bag::CoolDown() {
  _CanBeControlled = false;
  After(0.2f, &UI_bag::_v_CanBeControlled);
}

// With 20 items this gives 20, 11 and 2 on pages 0, 1 and 2. The cast keeps the subtraction
// signed.
int UI_bag::CountFromHere() const { return static_cast<int>(_list.size()) - kCells * _nowPage; }

// Leaves the choice alone, so whoever turns the page must choose a cell afterwards. _list is read
// for filled cells only, which keeps the index within it.
void UI_bag::ShowPage(int page) {
  _nowPage = page;
  _leftPageButton->SetShown(page > 0);
  _rightPageButton->SetShown(CountFromHere() > kCells);
  for (int cell = 0; cell < kCells; ++cell) {
    const bool filled = cell < CountFromHere();
    Object& picture = _icon->Child(cell);
    picture.SetShown(filled);
    picture.Get<SpriteRenderer>().sprite =
        Sprite::TryNamed("UI/itemsIcon/" + (filled ? std::to_string(_list[kCells * page + cell]) : "none"));
  }
}

void UI_bag::_rightPage() {
  if (CountFromHere() <= kCells) return;
  ShowPage(_nowPage + 1);
  _3x3(0);
}

// A page to the left is full, so its target cell holds an item: cell 3 leads to cell 5. From
// another column, or with no choice (-1 % 3 is -1), it is cell 0.
void UI_bag::_leftPage() {
  if (_nowPage == 0) return;
  ShowPage(_nowPage - 1);
  // From the left edge, the choice comes in at the right edge of the same row.
  _3x3(_3x3choose % kColumns == 0 ? _3x3choose + kColumns - 1 : 0);
}

void UI_bag::_3x3(int cell) {
  // Callers may pass a cell outside the page; the earlier choice then stands.
  if (cell < 0 || cell >= std::min(kCells, CountFromHere())) return;
  PlaySound(*_sound1);
  _3x3choose = cell;
  _itemChoose = _list[kCells * _nowPage + cell];
  ShowOnlyChild(*_iconBG, cell);
  Describe();
  // Comes before SayHowToUse, which checks whether the confirm button is shown.
  if (_mode == kBrowse) _confirm->SetShown(OwnUse() != nullptr);
  SayHowToUse();
}

void UI_bag::SayHowToUse() { _howTo->SetShown(_mode == kBrowse && _itemChoose >= 0 && !_confirm->IsShown()); }

void UI_bag::Describe() {
  _itemsDetail->Show();
  Object& words = _itemsDetail->Child(0).Child(0);
  // The earlier description may still be running, and two at once would write to the same label.
  textIe.Stop();
  textIe = Start(words.GetOrAdd<framework::TextSymbolProcessing>().SymbolProcess(
      words.Get<Label>(), Game()._array_UI.Last(fmt::format("items{}", _itemChoose)), nullptr, true));
}

// The helmet has a use only in scene "30" and while it is not worn. No choice, -1, gives null as
// well.
Object* UI_bag::OwnUse() const {
  const GameManager& game = Game();
  if (_itemChoose == item::kPictureBook) return game.picture_book.get();
  const bool needs_helmet = SceneName() == "30" && game._save_scene[cell::kHelmet] == 0;
  if (_itemChoose == item::kHelmet && needs_helmet) return game.putting_on_helmet.get();
  return nullptr;
}

void UI_bag::_useItems() {
  if (!_CanBeControlled) return;
  if (_mode == kUse) {
    Give();
  } else if (Object* use = OwnUse()) {
    use->Show();
  }
  // The bag closes after a wrong item too, and when browsing an item without a use.
  Self().Hide();
}

// An item counts as wrong also when the hint it was meant for is gone. The item's cell is not
// changed here.
void UI_bag::Give() const {
  GameManager& game = Game();
  if (_itemChoose != game._useItemsNum || !game._chooseTips) {
    if (game._wrongItemsShowObject) {
      game._wrongItemsShowObject->Show();
    } else {
      game.ShowPopup(game._array_UI.First(fmt::format("wrongItems{}", RandomInt(0, 4))));
    }
    game._GamepadVibrate(VibrationId::popupMessage);
    return;
  }
  game._useItemsShowObject->Show();
  HideIfSet(game._chooseTips);
  PlaySound(*game._sound_success);
  game._GamepadVibrate(VibrationId::success);
}

void UI_bag::OnFrame() {
  if (Game()._menuOpen) return;
  if (Pressed(PadButton::kB)) return Self().Hide();
  if (Pressed(PadButton::kA) && _confirm->IsActive()) _useItems();
  // _useItems may just have hidden the bag, so its state is checked again before the stick is
  // read.
  if (!IsActive() || !_CanBeControlled) return;
  if (Game().UsesPad() && _3x3choose < 0) _3x3(0);
  ReadStick();
}

void UI_bag::ReadStick() {
  if (_list.empty() || (PushedX() == 0 && PushedY() == 0)) return;
  CoolDown();
  const int column = _3x3choose % kColumns;
  if (PushedX() > 0) {
    column == kColumns - 1 ? _rightPage() : _3x3(_3x3choose + 1);
  } else if (PushedX() < 0) {
    column <= 0 ? _leftPage() : _3x3(_3x3choose - 1);
  }

  // Read after the sideways move, so a diagonal push goes on from the new cell.
  const int row = _3x3choose / kColumns;
  if (_3x3choose < 0 || PushedY() == 0) return;
  if (PushedY() > 0) return _3x3(_3x3choose - kColumns);
  // The row below may be a short one.
  const int below = std::min(_3x3choose + kColumns, CountFromHere() - 1);
  // With five items, cell 2 goes to min(5, 4) = 4, one row down. Cell 3 would also get 4, which is
  // its own row, so it stays.
  if (below / kColumns > row) _3x3(below);
}

COMPONENTS(UI_bag)

}  // namespace interface

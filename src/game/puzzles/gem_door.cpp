// The grotto's door, whose five sockets take the five pieces of sea glass from the bag.

#include "game/puzzles/button.h"
#include "game/puzzles/five_places.h"
#include "game/state/named_cells.h"

namespace puzzles {
namespace {

/// The gem in each socket, counted from 1.
const FivePlaces kSockets{cell::kFirstSocket, {5, 2, 4, 1, 3}};

/// The door puts the gems in the sockets and gives them back.
void CheckGems() {
  for (int item = item::kFirstGem; item <= item::kLastGem; ++item) CheckWrite(CellArray::items, item);
  for (int socket = 0; socket < std::ssize(kSockets.answer); ++socket)
    CheckWrite(CellArray::scene, cell::kFirstSocket + socket);
}

/// Sets the item that has just been given into the socket that its parent is named after.
struct s57_showGem : Component {
  int _gemNum = 0;
  /// The socket's five pictures, and what is shown once no socket is empty.
  Link _gem, _allGemSet;

  void OnFirstFrame() override {
    _gemNum = NumberIn(Self().Parent());
    _gem = Find("5gem").Child(Self().Parent().Name());
    _allGemSet = Find("ifAllGemInsert").Child(0);
  }

  void OnActivate() override { Start(&s57_showGem::_IE); }
  void Check() const override {
    CheckGems();
    CheckNamedInTree(Self(), "5gem");
    CheckNamedInTree(Self(), "ifAllGemInsert");
  }

  Routine _IE() {
    co_await Seconds(0.1f);
    const int item = Game()._useItemsNum;
    if (item < item::kFirstGem || item > item::kLastGem) co_return;

    Object& picture = _gem->Child(item - item::kFirstGem);
    picture.Show();
    picture.SetLocalScale(Vec3(2));
    Game()._save_items[item] = kUsed;
    kSockets.At(_gemNum) = item - item::kFirstGem + 1;
    if (kSockets.AreFull()) {
      _allGemSet->Show();
    } else {
      Game()._playerInAction = false;
    }
    Self().Hide();
  }
};

/// Tries the full door after a moment. A wrong order goes back into the bag.
struct s57_allGemOnDoor : Component {
  Link _correctObject, _wrongObject, _soundWrong;
  FIELDS(_correctObject, _wrongObject, _soundWrong)

  void OnActivate() override { Start(&s57_allGemOnDoor::_IE); }
  void Check() const override {
    CheckWrites({cell::kGemDoorOpen});
    CheckGems();
  }

  Routine _IE() {
    co_await Seconds(1);
    if (kSockets.AreRight()) {
      Game()._save_scene[cell::kGemDoorOpen] = 1;
      _correctObject->Show();
    } else {
      kSockets.Empty();
      for (int item = item::kFirstGem; item <= item::kLastGem; ++item) Game()._save_items[item] = kInBag;
      _soundWrong->Show();
      _wrongObject->Show();
    }
    Self().Hide();
  }
};

/// Marks the object that holds the sockets.
struct s57_showGemMangaer : Component {};

COMPONENTS(s57_showGem, s57_allGemOnDoor, s57_showGemMangaer)

}  // namespace
}  // namespace puzzles

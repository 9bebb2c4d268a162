// A picture book whose sheets turn forward and back, with a picture on each side of a sheet.
//
// Spread n lies open with picture 2n - 3 on the left and 2n - 2 on the right; spread 0 is the closed cover.
// While a sheet turns, its front and back carry the two pictures that it takes from one page to the other,
// and the stacks of sheet edges on either side tell how far the reader has come. Each picture may have words
// printed under it, which are set, in the player's language, on the label "words" of the page that shows it.

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/text/label.h"
#include "game/puzzles/button.h"

namespace puzzles {
namespace {

constexpr float kTurnSeconds = 1;
constexpr Vec3 kRightEdgeStep{0, -0.03f, 0.03f};
constexpr Vec3 kLeftEdgeStep{0, -0.02f, 0.01f};

/// A zone of the book that turns a sheet forward, back, or, oddly, both.
struct s10_bookClick : Pressable {
  bool _right = false;
  bool _left = false;
  /// The object with the book, which tells its zones at start.
  Link _book;
  FIELDS(_right, _left, _book)

  void OnPress() override;
};

/// Finds the children "clickR", "clickL", "bookCover" (with "cover1" and "cover2"), "back", "bookPage" (with
/// "right/pic" and "left/pic"), "pageR", "pageL", "picRight" and "picLeft" in `_bookPrefeb`.
struct s10_book : Component {
  Link _bookPrefeb;
  Sprite _sprite_cover, _sprite_coverOpen, _sprite_back;
  std::vector<Sprite> _picGroup;
  /// The words under each picture, as ids of the interface texts, in the same order; a picture may have none.
  std::vector<std::string> _wordGroup;
  Link _close;
  FIELDS(_bookPrefeb, _sprite_cover, _sprite_coverOpen, _sprite_back, _picGroup, _wordGroup, _close)

  Link _bookCover, _bookPage, _bookPageRPic, _bookPageLPic, _pageR, _pageL, _picRight, _picLeft;
  /// The stacks have their sheets, once the first frame has made them.
  bool bound_ = false;
  bool _canClick = true;
  int _allPage = 0;
  int _nowPage = 0;

  void OnActivate() override {
    if (bound_) _en();
  }

  void FindParts() override {
    Object& book = *_bookPrefeb;
    for (const char* zone : {"clickR", "clickL"}) book.Child(zone).Get<s10_bookClick>()._book = Self();
    Paint(book.Child("bookCover/cover1"), _sprite_cover);
    Paint(book.Child("bookCover/cover2"), _sprite_coverOpen);
    Paint(book.Child("back"), _sprite_back);
    _bookCover = book.Child("bookCover");
    _bookPage = book.Child("bookPage");
    _bookPageRPic = book.Child("bookPage/right/pic");
    _bookPageLPic = book.Child("bookPage/left/pic");
    _pageR = book.Child("pageR");
    _pageL = book.Child("pageL");
    _picRight = book.Child("picRight");
    _picLeft = book.Child("picLeft");
  }

  void OnFirstFrame() override {
    bound_ = true;
    _allPage = static_cast<int>(_picGroup.size()) / 2;
    if (_picGroup.size() > 3) {
      for (Object* stack : {_pageR.get(), _pageL.get()}) {
        for (int i = 1; i < _allPage; ++i) {
          Object& sheet = stack->Adopt(stack->Child(0).Copy());
          sheet.SetLocalScale(Vec3(1));
          sheet.SetLocalPosition(Vec3(0));
        }
      }
    }
    for (int i = 1; i < _pageR->ChildCount(); ++i) Nudge(_pageR->Child(i), kRightEdgeStep * float(i));
    for (int i = 1; i < _pageL->ChildCount(); ++i) Nudge(_pageL->Child(i), kLeftEdgeStep * float(i));
    _en();
  }

  /// Closes the book.
  void _en() {
    _nowPage = 0;
    _canClick = true;
    _bookCover->Get<Animator>().Play("0");
    _bookPage->Get<Animator>().Play("0");
    HideChildren(*_pageL);
    for (Object& sheet : _pageR->Children()) sheet.Show();
    ShowPicture(*_picRight, 0);
    ShowPicture(*_picLeft, -1);
  }

  void _void_pageR() {
    if (!_canClick || _nowPage > _allPage) return;
    (_nowPage == 0 ? _bookCover : _bookPage)->Get<Animator>().Play("1");
    if (_nowPage > 0) {
      for (int i = _pageR->ChildCount() - 1; i >= 0; --i) {
        if (!_pageR->Child(i).IsActive()) continue;
        _pageR->Child(i).Hide();
        break;
      }
    }
    const int p = _nowPage++;
    if (p >= 1) {
      ShowPicture(*_picRight, 2 * p);
      ShowPicture(*_bookPageRPic, 2 * p - 2);
      ShowPicture(*_bookPageLPic, 2 * p - 1);
    }
    Start(&s10_book::_IE);
  }

  void _void_pageL() {
    if (!_canClick || _nowPage <= 0) return;
    (_nowPage == 1 ? _bookCover : _bookPage)->Get<Animator>().Play("2");
    const int p = _nowPage--;
    if (p > 1) _pageL->Child(p - 2).Hide();
    if (p >= 2) {
      ShowPicture(*_picLeft, p == 2 ? -1 : 2 * p - 5);
      ShowPicture(*_bookPageRPic, 2 * p - 4);
      ShowPicture(*_bookPageLPic, 2 * p - 3);
    }
    Start(&s10_book::_IE);
  }

  void OnFrame() override {
    if (!_canClick) return;
    if (const int step = PushedX()) step > 0 ? _void_pageR() : _void_pageL();
  }

  Routine _IE() {
    HideIfSet(_close);
    _canClick = false;
    co_await Seconds(kTurnSeconds);
    if (const int n = _nowPage; n >= 1) {
      ShowPicture(*_picLeft, 2 * n - 3);
      // With an odd number of pictures the last lies alone on the last right page, where it can be read.
      ShowPicture(*_picRight, 2 * n - 2);
      for (int i = 0; i <= n - 2; ++i) _pageL->Child(i).Show();
      for (int i = 0; i <= _allPage - n; ++i) _pageR->Child(i).Show();
    }
    ShowIfSet(_close);
    _canClick = true;
  }

 private:
  /// A picture of the book and its words, or none for an index that has none.
  void ShowPicture(Object& page, int index) const {
    const bool has = index >= 0 && index < std::ssize(_picGroup);
    Paint(page, has ? _picGroup[index] : Sprite());
    if (Object* words = page.TryChild("words")) {
      const bool worded = has && index < std::ssize(_wordGroup);
      words->Get<Label>().text = worded ? Game()._array_UI.Last(_wordGroup[index]) : "";
    }
  }

  static void Paint(Object& object, const Sprite& sprite) { object.Get<SpriteRenderer>().sprite = sprite; }

  static void Nudge(Object& sheet, Vec3 offset) { sheet.SetPosition(sheet.Position() + offset); }
};

void s10_bookClick::OnPress() {
  s10_book& book = _book->Get<s10_book>();
  if (_right) book._void_pageR();
  if (_left) book._void_pageL();
}

COMPONENTS(s10_book, s10_bookClick)

}  // namespace
}  // namespace puzzles

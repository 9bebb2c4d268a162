#include "game/interface/choices.h"

#include "engine/text/label.h"
#include "framework/text/font_module.h"
#include "game/stagecraft/sound.h"
#include "game/state/controls.h"

namespace interface {

void option::FindParts() { _sound = Self().Child("sound"); }

void option::OnActivate() {
  Game()._optionOpen = true;
  _nowChooseOption = 0;
  _canClick = true;
  for (int i = 0; i < Self().ChildCount(); ++i) Self().Child(i).SetShown(i < _optionNum);
  Highlight();
  Game().PutAwayAchievementPopup();
  // The press that asked the question is not its answer.
  SpendPresses();
}

void option::Highlight() const {
  for (int i = 0; i < _optionNum; ++i)
    Self().Child(i).Child(0).SetShown(Game().UsesPad() && i == _nowChooseOption);
}

void option::OnFrame() {
  Highlight();
  if (!Game().UsesPad() || !_canClick || Game()._menuOpen) return;
  if (const int step = -PushedY(0.2f); step != 0) {
    const int next = _nowChooseOption + step;
    if (next < 0 || next >= _optionNum) return;
    _nowChooseOption = next;
    Start(&option::_IE_select);
  } else if (Pressed(PadButton::kA) && _optionShow.at(_nowChooseOption)) {
    SpendPresses();
    Answer(_nowChooseOption);
  }
}

void option::Answer(int index) {
  _nowChooseOption = index;
  // The list closes first, since an answer may lead straight to another question.
  Object& outcome = *_optionShow.at(index);
  Self().Hide();
  outcome.Show();
}

Routine option::_IE_select() {
  _canClick = false;
  _sound->Show();
  PlaySound(*_sound);
  co_await Seconds(0.2f);
  _canClick = true;
}

namespace {

/// Puts a question to the player.
struct showOption : Component {
  /// Each answer's text is "option" and this key, in the interface table.
  std::vector<std::string> _text;
  std::vector<Link> _optionShow;
  FIELDS(_text, _optionShow)

  void Check() const override {
    if (_text.size() != _optionShow.size()) throw SceneError("each answer needs an object to show");
    if (std::ssize(_text) > option::kEntries)
      throw SceneError("the list has room for {} answers", option::kEntries);
    for (const std::string& key : _text) CheckTextId(kUiTable, "option" + key);
  }

  void OnActivate() override {
    GameManager& game = Game();
    option& list = game._UI_option->Get<option>();
    list.Self().Hide();
    list._optionNum = static_cast<int>(_text.size());
    list._optionShow = _optionShow;
    for (int i = 0; i < list._optionNum; ++i) {
      Label& label = list.Self().Child(i).Child(2).Get<Label>();
      label.text = game._array_UI.Last("option" + _text[i]);
      framework::UseLanguageFont(label, game.Language());
    }
    list.Self().Show();
  }
};

/// Marks an entry of the list.
struct option_button : Component {
  Link _optionUI;

  void OnFirstFrame() override { _optionUI = Self().Parent(); }
};

/// Keeps a message clear of the answers while they are up: it stands below the last of them then, as one more
/// entry of the list would, and goes back to its own place when they close. The answers themselves never move
/// under the player's pointer.
struct clearOfAnswers : Component {
  void OnActivate() override {
    if (!home_) home_ = Vec2(Self().LocalPosition());
    Place();
  }
  void OnFrame() override { Place(); }

 private:
  void Place() {
    if (!GameManager::_instance()) return;
    const Object& list = *Game()._UI_option;
    float y = home_->y;
    if (list.IsActive()) {
      // The entries stand evenly spaced, this far apart.
      constexpr float kStep = 110;
      const int answers = list.Get<option>()._optionNum;
      for (int i = 0; i < answers; ++i)
        y = std::min(y, list.LocalPosition().y + list.Child(i).LocalPosition().y - kStep);
    }
    Self().SetLocalPosition(Vec2(home_->x, y));
  }

  std::optional<Vec2> home_;
};

COMPONENTS(option, showOption, option_button, clearOfAnswers)

}  // namespace
}  // namespace interface

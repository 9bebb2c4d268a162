// The buttons of the panel that edits a running game.

#include <algorithm>
#include <charconv>

#include "engine/core/names.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/pointer_listener.h"
#include "game/director/game_director.h"

namespace director {
namespace {

std::string& TextOf(const Object& label) { return label.Get<Label>().text; }

// The whole text must be the number: an empty text, "12a", a leading space or a value too big for
// an int throws. A minus sign is accepted, so the result can be negative.
int NumberOn(const Object& label) {
  const std::string& text = TextOf(label);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size())
    throw SceneError("\"{}\" is no whole number", text);
  return number;
}

// Acts as the pointer goes down, without waiting for the release. OnPointerDown is final, so each
// button puts its action in OnPress.
struct PanelButton : Component, PointerListener {
  void OnPointerDown(const PointerEvent&) final { OnPress(); }
  virtual void OnPress() = 0;
};

/// Counts a label up or down, ever faster while it is held.
struct test_buttonChangeNum : PanelButton {
  /// True counts down.
  bool _upOrDown = false;
  Link _text;
  float _updateTime = 0.1f;
  FIELDS(_upOrDown, _text, _updateTime)

  void OnPress() override { Start(&test_buttonChangeNum::_IE); }
  void OnPointerUp(const PointerEvent&) override { Stop(&test_buttonChangeNum::_IE); }

  Routine _IE() {
    // The waits shrink from 0.14 to 0.02 seconds in twelve steps, about one second of holding. The
    // loop has no end of its own; OnPointerUp stops it.
    for (float wait = 0.14f;; wait = std::max(wait - 0.01f, 0.02f)) {
      const int number = NumberOn(*_text);
      // The comparison counts as 1 above zero and as 0 otherwise, so 5 becomes 4 but 0 stays 0.
      TextOf(*_text) = std::to_string(_upOrDown ? number - (number > 0) : number + 1);
      co_await Seconds(wait);
    }
  }
};

/// Opens the scene whose place in the build order a label holds.
struct test_buttonChangeSceneOk : PanelButton {
  int _sceneNum = 0;
  Link _text;
  FIELDS(_sceneNum, _text)

  void OnPress() override {
    const std::vector<std::string>& names = Shared<Scenes>().Names();
    const int index = NumberOn(*_text);
    // This check comes before any change to the game, so a bad number leaves the player and the
    // scene as they were.
    if (index < 0 || index >= std::ssize(names) || !IsDestination(names[index])) {
      throw SceneError("there is no scene to go to at {}", index);
    }
    GameManager& game = Game();
    game._resetPlayer();
    game._atDoor = true;
    game._doorNum = 0;
    game._playerInAction = false;
    // The routine runs on the director, not on this button, and waits before it reads the scene's
    // name, since Load is called only after this line.
    game.Self().Get<GameDirector>().Start(&GameDirector::_IE_test_boyToScene);
    Shared<Scenes>().Load(names[index]);
  }
};

struct test_button_changLanguage : PanelButton {
  Link _text;
  /// To the language before, or to the one after.
  bool _faster = false, _slower = false;
  FIELDS(_text, _faster, _slower)

  void OnFirstFrame() override { ShowName(); }

  void OnPress() override {
    GameManager& game = Game();
    // Adding the count keeps a step back from going negative: with four languages, 0 goes to (0 -
    // 1 + 4) % 4 = 3. A set _slower counts as 1.
    game._language = (game._language + (_faster ? -1 : _slower) + kLanguageCount) % kLanguageCount;
    game._loadText();
    ShowName();
  }

  void ShowName() const { TextOf(*_text) = NameOf(Game().Language()); }
};

/// Takes the dog into the party, or out of it.
struct test_button_showDog : PanelButton {
  void OnPress() override {
    GameManager& game = Game();
    int& in_party = game._save_game[flag::kDogInParty];
    // in_party refers to the flag in _save_game itself, so this line changes the game's state; any
    // nonzero value becomes 0.
    in_party = in_party == 0;
    if (in_party) game._dogNowScene = SceneName();
    game._dog->MoveTo({in_party ? 0 : 100, 0});
  }
};

struct test_button_speed : PanelButton {
  Link _text;
  bool _faster = false, _slower = false;
  FIELDS(_text, _faster, _slower)

  void OnPress() override {
    float& scale = Time().scale;
    // Going up, the speeds are 0.1, 1, 2, 3 and 4; going down, anything above 1 drops straight to
    // 1, and then to 0.1.
    if (_faster) scale = scale < 1 ? 1 : std::min(scale + 1, 4.f);
    if (_slower) scale = scale > 1 ? 1 : 0.1f;
    TextOf(*_text) = fmt::format("{}", scale);
  }
};

/// Switches the label of its first child between the two arrays.
struct test_itemsOrScene : PanelButton {
  int _i = 0;
  FIELDS(_i)

  void OnPress() override {
    if (_i != 0 && _i != 1) return;
    _i = 1 - _i;
    TextOf(Self().Child(0)) = _i == 1 ? "scene" : "items";
  }
};

/// An entry of a drop-down list of the two arrays.
struct test_Gm_choose : PanelButton {
  bool _isItems = false, _isScene = false;
  Link _dropDown, _hideObject;
  FIELDS(_isItems, _isScene, _dropDown, _hideObject)

  void OnPress() override {
    // test_Gm_ok compares the label's word to pick the array, so the spelling here must match it.
    // With neither flag set the label keeps its word.
    if (_isItems || _isScene) TextOf(_dropDown->Child(0)) = _isScene ? "scene" : "items";
    HideIfSet(_hideObject);
    Self().Hide();
  }
};

/// Writes a cell.
struct test_Gm_ok : PanelButton {
  Link _text_ItemsOrScene, _text_Num, _text_Value;
  int _number = 0, _value = 0;
  FIELDS(_text_ItemsOrScene, _text_Num, _text_Value, _number, _value)

  void OnPress() override {
    _number = NumberOn(*_text_Num);
    _value = NumberOn(*_text_Value);
    if (TextOf(*_text_ItemsOrScene) == "items") Game()._save_items[_number] = _value;
    if (TextOf(*_text_ItemsOrScene) == "scene") Game()._save_scene[_number] = _value;
  }
};

COMPONENTS(test_buttonChangeNum, test_buttonChangeSceneOk, test_button_changLanguage, test_button_showDog,
           test_button_speed, test_itemsOrScene, test_Gm_choose, test_Gm_ok)

}  // namespace
}  // namespace director

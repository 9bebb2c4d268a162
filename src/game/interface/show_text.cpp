#include "game/interface/show_text.h"

#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "framework/text/font_module.h"
#include "game/stagecraft/fades.h"

namespace interface {

void showText::_OnEn() {
  if (!GameManager::_instance()) return;
  _text = Game()._array_UI.Last(_num, _text);
  Label* label = _textObject.Or(Self()).TryGet<Label>();
  if (!label) return;
  label->text = _text;
  framework::UseLanguageFont(*label, Game().Language());
}

namespace {

/// Shows a text of the interface table in the shared pop-up, and holds the characters for a second.
struct showPopupMessage : Component {
  std::string _num;
  std::string _text;
  FIELDS(_num, _text)

  void Check() const override { CheckTextId(kUiTable, _num); }

  void OnActivate() override {
    GameManager& game = Game();
    game._popupMessageOpen = true;
    game.ShowPopup(_text = game._array_UI.Last(_num, _text));
    After(1, &showPopupMessage::_hideSelf);
  }

  void _hideSelf() {
    Game()._popupMessageOpen = false;
    Self().Hide();
  }
};

/// Hands a scene's own canvas over to the game's camera.
struct addCamera : Component {
  void OnFirstFrame() override {
    Ref<Camera>& camera = Self().Get<Canvas>().camera;
    if (camera && Link(camera->Self()) != Game()._mainCamera) camera->Self().Hide();
    camera = Game()._mainCamera->Get<Camera>();
  }
};

/// Cuts to black and fades back in.
struct showBlack : Component {
  void OnActivate() override { FadeFromBlack(); }
};

COMPONENTS(showText, showPopupMessage, addCamera, showBlack)

}  // namespace
}  // namespace interface

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/text/label.h"
#include "game/interface/panel.h"
#include "game/interface/show_text.h"
#include "game/interface/volume_slider.h"
#include "game/stagecraft/sound.h"

namespace interface {
namespace {

const std::array<Size, 3> kResolutions{{{1024, 576}, {1280, 720}, {1920, 1080}}};

/// Stores the game with its new settings or, where there is no game that may be stored, the volumes alone.
void KeepSettings() {
  GameManager& game = Game();
  InPlayScene() && game.CanSaveNow() ? game._void_save("0") : game.SaveVolumes();
}

void OpenLanguagePanel() {
  GameManager& game = Game();
  game._UI_setting->Hide();
  game.ShowMenu(false);
  game._UI_language->Show();
}

/// Volumes and language, and on a desktop the window. Child 0 of each row is its highlight.
struct UI_setting : Panel {
  Link _bgm, _sound, _resolution, _language, _window;
  Link _window_icon, _bg;
  Link _resolution_object_x, _resolution_object_y;
  Link _sound1;
  FIELDS(_bgm, _sound, _resolution, _language, _window, _window_icon, _bg, _resolution_object_x,
         _resolution_object_y, _sound1)

  /// The rows, in the pad's order.
  std::vector<Link> _button;
  /// Where the scene puts the rows of a desktop, from the top.
  std::vector<Vec3> places_;
  int _nowSelect = 0;
  /// The handles of the two volume rows.
  Ref<UI_DragButton> music_slider_, sound_slider_;

  UI_setting() : Panel(&GameManager::_settingOpen) {}

  void FindParts() override {
    music_slider_ = _bgm->Child("button").Get<UI_DragButton>();
    sound_slider_ = _sound->Child("button").Get<UI_DragButton>();
  }

  void OnOpen() override {
    const bool desktop = Env().platform == Platform::kDesktop;
    const std::vector all{_bgm, _sound, _resolution, _language, _window};
    if (places_.empty()) {
      for (const Link& row : all) places_.push_back(row->LocalPosition());
    }
    _button = desktop ? all : std::vector{_bgm, _sound, _language};
    _resolution->SetShown(desktop);
    _window->SetShown(desktop);
    // The rows that are shown close up, from the top, on a board that is smaller for fewer of them.
    for (size_t row = 0; row < _button.size(); ++row) _button[row]->SetLocalPosition(places_[row]);
    _bg->SetLocalScale(Vec2(1, desktop ? 1 : 0.5f));
    _bg->SetLocalPosition(Vec2(0, desktop ? 0 : 144));
    _nowSelect = 0;
    _showResolution();
    _showSelect();
    _showWindowIcon();
    CoolDown();
  }

  void OnClose() override { KeepSettings(); }

  void OnFrame() override {
    // The window system may refuse full screen some time after it was asked for.
    _showWindowIcon();
    const GameManager& game = Game();
    if (game._UI_language->IsActive()) return;
    if (game.UsesPad() && _CanBeControlled) ReadPad();
    if (game._controlType == kMouse && (Held(PadButton::kB) || EscapePressed())) Self().Hide();
  }

  void ReadPad() {
    if (PushedY() != 0) {
      Select(_nowSelect - PushedY());
    } else if (PushedX() != 0) {
      Adjust(_button[_nowSelect], PushedX() > 0);
    }
    if (Pressed(PadButton::kA)) {
      CoolDown();
      if (_button[_nowSelect] == _window) _v_window();
      if (_button[_nowSelect] == _language) OpenLanguagePanel();
    }
    if (Pressed(PadButton::kB)) Self().Hide();
  }

  void Select(int row) {
    CoolDown();
    if (row < 0 || row >= std::ssize(_button)) return;
    _nowSelect = row;
    _showSelect();
  }

  void Adjust(const Link& row, bool right) {
    if (row == _resolution) right ? _nextResolution() : _lastResolution();
    if (row != _bgm && row != _sound) return;
    UI_DragButton& slider = row == _bgm ? *music_slider_ : *sound_slider_;
    right ? slider.controlerDragRight() : slider.controlerDragLeft();
  }

  void _showSelect() const {
    PlaySound(*_sound1);
    for (const Link& row : _button) row->Child(0).SetShown(Game().UsesPad() && row == _button[_nowSelect]);
  }

  void _showResolution() {
    const Size size = Shared<Screen>().size;
    _resolution_object_x->Get<Label>().text = std::to_string(size.x);
    _resolution_object_y->Get<Label>().text = std::to_string(size.y);
  }

  void _showWindowIcon() const { _window_icon->SetShown(Shared<Screen>().full_screen); }

  /// One step smaller.
  void _nextResolution() {
    const Size now = Shared<Screen>().size;
    const auto smaller = std::ranges::lower_bound(kResolutions, now.x, {}, [](Size size) { return size.x; });
    Resize(smaller == kResolutions.begin() ? now : smaller[-1]);
  }

  /// One step larger, and after the last that of the display.
  void _lastResolution() {
    const Screen& screen = Shared<Screen>();
    const auto larger =
        std::ranges::upper_bound(kResolutions, screen.size.x, {}, [](Size size) { return size.x; });
    if (larger != kResolutions.end()) return Resize(*larger);
    Resize(screen.size.x < screen.display_size.x ? screen.display_size : screen.size);
  }

  void Resize(Size size) {
    CoolDown();
    Shared<Screen>().size = size;
    After(0.3f, &UI_setting::_showResolution);
  }

  void _v_window() const {
    Shared<Screen>().full_screen = !Shared<Screen>().full_screen;
    _showWindowIcon();
  }
};

struct UI_setting_button_resolution : Component, PointerListener {
  bool _next = false, _last = false;
  Ref<UI_setting> _manager;
  FIELDS(_next, _last, _manager)

  void OnPointerDown(const PointerEvent&) override {
    if (_next) _manager->_nextResolution();
    if (_last) _manager->_lastResolution();
  }
};

struct UI_setting_button_window : Component, PointerListener {
  Ref<UI_setting> _manager;
  FIELDS(_manager)

  void OnPointerDown(const PointerEvent&) override { _manager->_v_window(); }
};

struct UI_setting_button_language : Component, PointerListener {
  void OnPointerDown(const PointerEvent&) override { OpenLanguagePanel(); }
};

/// Its buttons set the language; when it closes, all that is on the screen is put into it.
struct UI_language : Panel {
  void OnFrame() override {
    if (BackPressed()) Self().Hide();
  }

  void OnClose() override {
    for (showText* label : FindAll<showText>()) label->_OnEn();
    KeepSettings();
  }
};

COMPONENTS(UI_setting, UI_setting_button_resolution, UI_setting_button_window, UI_setting_button_language,
           UI_language)

}  // namespace
}  // namespace interface

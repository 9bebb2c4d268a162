// On-screen controls that follow the device in the player's hand, from one frame to the next.

#include <algorithm>
#include <array>

#include "engine/graphics/sprite_renderer.h"
#include "game/stagecraft/stagecraft.h"

namespace stagecraft {
namespace {

/// The pad's buttons, which each pad family draws in its own way; the stick is drawn the same for all.
constexpr std::array<std::string_view, 6> kButtons{"A", "B", "X", "Y", "LB", "RB"};

/// Shows the buttons to press or touch while the pointer plays, and the pad's glyphs while a pad does.
struct padOrPointer : Component {
  std::vector<Link> _pointer;
  Link _pad;
  FIELDS(_pointer, _pad)

  void OnActivate() override { Follow(); }
  void OnFrame() override { Follow(); }

 private:
  void Follow() const {
    if (!GameManager::_instance()) return;
    const bool pad = Game().UsesPad();
    for (const Link& button : _pointer) button->SetShown(!pad);
    if (_pad) _pad->SetShown(pad);
  }
};

/// A button or the stick of the pad, in the pictures of the timed prompts and in the look of the pad in hand:
/// `A`, `B`, `X`, `Y`, `LB`, `RB`, or `rockerLeft` ... `rockerRotate`.
struct padGlyph : Component {
  std::string _glyph = "A";
  FIELDS(_glyph)

  void Check() const override {
    for (int family = 0; family < 3; ++family) {
      if (!Sprite::TryNamed(SpriteName(family))) throw SceneError("there is no pad glyph \"{}\"", _glyph);
    }
  }
  void OnActivate() override { Draw(); }
  void OnFrame() override { Draw(); }

 private:
  std::string SpriteName(int family) const {
    const bool is_button = std::ranges::find(kButtons, _glyph) != kButtons.end();
    return "UI/clickButton#" + _glyph + (is_button ? std::to_string(family) : "");
  }
  void Draw() {
    const int family = GameManager::_instance() ? std::clamp(Game()._controllerType, 0, 2) : 0;
    SpriteRenderer& picture = Self().GetOrAdd<SpriteRenderer>();
    if (family != family_ || !picture.sprite) picture.sprite = Sprite::Named(SpriteName(family));
    family_ = family;
  }

  int family_ = -1;
};

COMPONENTS(padOrPointer, padGlyph)

}  // namespace
}  // namespace stagecraft

#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/pointer_listener.h"
#include "game/stagecraft/stagecraft.h"
#include "game/state/controls.h"

namespace stagecraft {
namespace {

bool IsBagOpen() { return GameManager::_instance() && Game()._bagOpen; }
bool IsMenuOpen() { return GameManager::_instance() && Game()._menuOpen; }

/// Shows the variant for the device in hand.
struct controlTypeShow : Component {
  Link _PC, _phone, _controller;
  FIELDS(_PC, _phone, _controller)

  void OnActivate() override {
    const std::array variants{_PC, _phone, _controller};
    for (const Link& variant : variants) HideIfSet(variant);
    if (GameManager::_instance()) ShowIfSet(variants.at(Game()._controlType));
  }
};

/// Shows or hides an object when it is pressed.
struct clickShowObject : Component, PointerListener {
  Link _object;
  bool _showOrHide = true;
  bool _whenBagOpenCant = false;
  FIELDS(_object, _showOrHide, _whenBagOpenCant)

  void OnPointerDown(const PointerEvent&) override {
    if (!(_whenBagOpenCant && IsBagOpen())) _object->SetShown(_showOrHide);
  }
};

/// Shows or hides an object when a pad button is pressed.
struct handle_showHide : Component {
  Link _object;
  std::string _handleName;
  bool _showOrHide = true;
  /// Refuses while the bag or the menu is open, and hides the button's picture behind the bag.
  bool _whenBagOpenCant = false;
  bool _whenMenuOpenCant = false;
  FIELDS(_object, _handleName, _showOrHide, _whenBagOpenCant, _whenMenuOpenCant)

  void OnFrame() override {
    const bool refused =
        (_whenBagOpenCant && IsBagOpen()) || ((_whenBagOpenCant || _whenMenuOpenCant) && IsMenuOpen());
    if (WasPressed() && !refused) _object->SetShown(_showOrHide);
    if (auto* glyph = _whenBagOpenCant ? Self().TryGet<SpriteRenderer>() : nullptr)
      glyph->visible = !IsBagOpen();
  }

  bool WasPressed() const {
    constexpr std::array kNames{"A", "B", "X", "Y", "LB", "RB"};
    for (size_t i = 0; i < kNames.size(); ++i) {
      if (_handleName == kNames[i]) return Pressed(static_cast<PadButton>(i));
    }
    return false;
  }
};

COMPONENTS(controlTypeShow, clickShowObject, handle_showHide)

}  // namespace
}  // namespace stagecraft

#pragma once

#include "engine/ui/pointer_listener.h"
#include "game/stagecraft/stagecraft.h"

namespace interface {

using namespace stagecraft;

/// A button of the game's interface. Its name says what it does, for the pointer and the pad alike.
struct UI_Button : Component, PointerListener {
  /// A button with no name only shows and hides.
  std::string _buttonName;
  Link _showObject, _hideObject;
  /// A highlight, which comes to this button when the pointer does.
  Link _buttonChoosePic;
  FIELDS(_buttonName, _showObject, _hideObject, _buttonChoosePic)

  void Check() const override;
  void OnActivate() override;
  void OnPointerDown(const PointerEvent&) override { _mouseDown(); }
  void OnPointerEnter(const PointerEvent&) override;

  void _mouseDown();
  /// Changes the language and remembers it.
  static void SetLanguage(int languageId);

 private:
  /// Gives a slot's button the picture and the time of what is saved there.
  void _showSaveIconPic();
};

/// Starts a new game from a title button, after asking when it would replace a game that is saved.
void AskForNewGame(Object& title_button);

}  // namespace interface

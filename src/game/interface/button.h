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

  void FindParts() override;
  void Check() const override;
  void OnActivate() override;
  void OnPointerDown(const PointerEvent&) override { _mouseDown(); }
  void OnPointerEnter(const PointerEvent&) override;

  void _mouseDown();
  /// For "newGame": the question that it asks first.
  Object& Warning() const { return *warning_; }
  /// Changes the language and remembers it.
  static void SetLanguage(int languageId);

 private:
  /// Gives a slot's button the picture and the time of what is saved there.
  void _showSaveIconPic();

  /// What its action needs by name: a new game's question; a slot's picture, caption and time.
  Link warning_, picture_, caption_, time_;
};

/// The question that a title button asks before a new game replaces a saved one.
Object& NewGameWarning(const Object& title_button);
/// Starts a new game, after asking `warning` when it would replace a game that is saved.
void AskForNewGame(Object& warning);

}  // namespace interface

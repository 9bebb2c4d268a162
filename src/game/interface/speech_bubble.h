#pragma once

#include "engine/graphics/box.h"
#include "engine/text/label.h"
#include "game/stagecraft/stagecraft.h"

namespace interface {

using namespace stagecraft;

/// A speech bubble that types out a line of the chat table, and hides its object when that has been read.
struct showChat : Component {
  std::string _num;
  /// Where the bubble's tail points: at the boy, else at this object, else at the component's own.
  bool _onPlayer = false;
  Link _position;
  FIELDS(_num, _onPlayer, _position)

  std::string _text;
  /// Set for a line that was given from within a close-up, which then reads over the close-up.
  bool from_close_up = false;
  /// The text as it is laid out.
  std::string _textLength;

  void Check() const override { CheckTextId(kChatTable, _num); }
  void OnActivate() override;
  void OnFirstFrame() override;

  static std::string ChatTemplateName() { return Game().isTextPro ? "chatPro" : "chat"; }
  static float TextLine_Y_Value(int line);
  static Vec2 BgSize(int line);

 private:
  Label& TextObject() const { return _textObject->Get<Label>(); }
  void Refresh();
  void FitToText();
  /// Where the background lies in the world once the bubble has grown, if it is up.
  std::optional<Box> Extent() const;
  void KeepClearOfOthers();
  void SetBgSize(float width, float height);
  void SetTextPos(float x, float y) { _textObject->SetLocalPosition(Vec2(x, y)); }
  void _showText();
  void FontSort(std::function<void()> callback);
  Routine _IE_showText();
  Routine _IE_autoClose();

  Link _chatBubble, _textObject, _textBg;
  /// Where the bubble's body stands when no other bubble is in its way.
  Vec2 rest_{0};
};

}  // namespace interface

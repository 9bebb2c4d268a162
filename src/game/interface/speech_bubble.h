#pragma once

#include "engine/text/label.h"
#include "game/interface/bubble_room.h"

namespace interface {

using namespace stagecraft;

/// A speech bubble that types out a line of the chat table, and hides its object when that has been read.
struct showChat : Component, Bubble {
  std::string _num;
  /// Where the bubble's tail points: at the boy, else at this object, else at the component's own.
  bool _onPlayer = false;
  Link _position;
  FIELDS(_num, _onPlayer, _position)

  std::string _text;
  /// The text as it is laid out.
  std::string _textLength;

  void Check() const override { CheckTextId(kChatTable, _num); }
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  static std::string ChatTemplateName() { return Game().isTextPro ? "chatPro" : "chat"; }
  static float TextLine_Y_Value(int line);
  static Vec2 BgSize(int line);

  std::optional<Box> Extent() const override;

 private:
  Label& TextObject() const { return _textObject->Get<Label>(); }
  void Refresh();
  /// Fits the bubble to its line, which `_showText` then types out.
  void LayOut();
  void FitToText();
  void KeepClearOfOthers();
  /// Brings the tail down to the speaker from wherever the body stands.
  void ReachSpeaker();
  void SetBgSize(float width, float height);
  void SetTextPos(float x, float y) { _textObject->SetLocalPosition(Vec2(x, y)); }
  void _showText();
  void FontSort(std::function<void()> callback);
  Routine _IE_showText();
  Routine _IE_autoClose();

  Link _chatBubble, _textObject, _textBg, tail_;
  /// Where the bubble's body stands when no other bubble is in its way, and where its tail then points, in
  /// the bubble's own space.
  Vec2 rest_{0}, rest_tip_{0};
  Vec2 tail_scale_{1};
  /// How wide the words may go, as the template has it.
  float text_width_ = 0;
  /// Whether the line has been laid out, and whether it is time to type it.
  bool laid_out_ = false, typing_due_ = false;
};

}  // namespace interface

#include "game/interface/speech_bubble.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/builder.h"
#include "engine/scene/check.h"
#include "framework/text/text_symbol_processing.h"

namespace interface {
namespace {

bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

/// How long the typewriter takes over each character.
constexpr double kCharacterSeconds = 0.02;

/// Where the character after the one at `at` begins.
size_t NextCharacter(const std::string& text, size_t at) {
  do ++at;
  while (at < text.size() && !StartsCharacter(text[at]));
  return at;
}

// The heights of the plain bubble put the top of the text level with the top of the bubble, which suits a
// label that hangs from the middle of its first line; ours hangs from the top of it, so it comes down by half
// a line.
constexpr float kPlainInset = 0.17f;
/// How far the tail hangs below the body, as it is drawn; and how near the body's ends it may come.
constexpr float kTailLength = 0.22f;
constexpr float kTailInset = 0.5f;

}  // namespace

float showChat::TextLine_Y_Value(int line) {
  if (Game().isTextPro) return 0.32f * line - 0.1f;
  return line >= 1 && line <= 5 ? 0.19f + 0.27f * line : 0;
}

Vec2 showChat::BgSize(int line) {
  if (Game().isTextPro) return {4, 0.3f * line + 0.35f};
  constexpr std::array kHeights{0.9f, 1.2f, 1.45f, 1.7f};
  return {4, line >= 2 && line <= 5 ? kHeights[line - 2] : 0.65f};
}

void showChat::OnActivate() {
  typing_due_ = false;
  if (_chatBubble) {
    Refresh();
    _chatBubble->Get<Animator>().Play("0");
    LayOut();
  }
  After(0.1f, &showChat::_showText);
  Start(&showChat::_IE_autoClose);
}

void showChat::OnFrame() {
  if (!laid_out_ || !MustMakeWayAgain(*this)) return;
  KeepClearOfOthers();
  placed_over_close_up = Game()._bigPicOpen;
}

void showChat::OnFirstFrame() {
  if (!GameManager::_instance()) return;
  _chatBubble = Instantiate("UI/" + ChatTemplateName(), Self());
  _textObject = _chatBubble->Child("body/Text");
  _textBg = _chatBubble->Child("body/bg");
  tail_ = _chatBubble->Child("body/tail");
  text_width_ = TextObject().box.x;
  rest_ = Vec2(_chatBubble->Child(0).LocalPosition());
  tail_scale_ = Vec2(tail_->LocalScale());
  rest_tip_ = rest_ + Vec2(tail_->LocalPosition()) - Vec2(0, kTailLength * tail_scale_.y);
  Refresh();
  LayOut();
}

void showChat::Refresh() {
  if (_position) _chatBubble->SetPosition(_position->Position());
  if (_onPlayer) _chatBubble->SetPosition(Game().boy_speaks_from->Position());
  _text = Game()._array_chat.Last(_num, _text);
}

void showChat::SetBgSize(float width, float height) {
  _textBg->Get<SpriteRenderer>().size = Vec2(width, height);
}

void showChat::LayOut() {
  laid_out_ = false;
  _textLength = _text;
  std::erase(_textLength, '\r');
  // The whole line is laid out in the bubble's full width, sparing a last character alone, and the bubble
  // pops up at the size of the line that it will say, empty: what it said last is gone with it.
  Label& label = TextObject();
  label.box.x = text_width_;
  label.balance = true;
  label.text = _textLength;
  label.visible = false;
  FontSort([this] {
    FitToText();
    TextObject().text.clear();
    TextObject().visible = true;
    laid_out_ = true;
    if (typing_due_) Start(&showChat::_IE_showText);
  });
}

void showChat::_showText() {
  typing_due_ = true;
  if (laid_out_) Start(&showChat::_IE_showText);
}

void showChat::FontSort(std::function<void()> callback) {
  // A plain label has no punctuation to mend, but its bubble must still grow to its lines.
  if (!TextObject().rich) return callback();
  auto& processing = _textObject->GetOrAdd<framework::TextSymbolProcessing>();
  Start(processing.SymbolProcess(TextObject(), _textLength, std::move(callback), true));
}

void showChat::FitToText() {
  _textLength = TextObject().text;
  const int lines = static_cast<int>(TextObject().Lines().size());
  // The typewriter's shorter texts break where the whole one does, in the width that it took.
  TextObject().box.x = std::min(text_width_, std::ceil(TextObject().Layout().Extent().x) + 1);
  TextObject().balance = false;
  SetTextPos(_textObject->LocalPosition().x, TextLine_Y_Value(lines) - (TextObject().rich ? 0 : kPlainInset));
  SetBgSize(BgSize(lines).x, BgSize(lines).y);
  KeepClearOfOthers();
}

std::optional<Box> showChat::Extent() const {
  if (!_chatBubble || !_textBg || !_chatBubble->IsActive()) return std::nullopt;
  const std::optional<Box> drawn = _textBg->Get<SpriteRenderer>().Bounds();
  if (!drawn) return std::nullopt;
  // Measured from the body's place rather than its scale, which is still growing while the bubble pops up.
  const Object& body = _chatBubble->Child(0);
  const Vec2 origin = Vec2(body.Position()) + Vec2(_textBg->LocalPosition());
  return Box{origin + drawn->min, origin + drawn->max};
}

void showChat::KeepClearOfOthers() {
  // Two that speak at once, side by side, would cover each other's words: the later one makes way.
  Object& body = _chatBubble->Child(0);
  body.SetLocalPosition(rest_);
  raised = false;
  if (const std::optional<Box> mine = Extent()) {
    const Vec2 move = PlaceMove(*mine, InTheWayOf(*this), ScreenBox());
    body.SetLocalPosition(rest_ + move);
    raised = move.y > 0;
  }
  ReachSpeaker();
}

void showChat::ReachSpeaker() {
  // Worked out in the body's space as it stands once it has popped up, at its full size.
  const Vec2 tip = rest_tip_ - Vec2(_chatBubble->Child(0).LocalPosition());
  // The tail leaves the body's lower edge as near above the speaker as the body's rounded ends allow.
  const float half = _textBg->Get<SpriteRenderer>().size.value_or(Vec2(4)).x / 2 - kTailInset;
  tail_->SetLocalPosition(Vec2(std::clamp(tip.x, -half, half), tail_->LocalPosition().y));
  AimTail(*tail_, tip, kTailLength, tail_scale_);
  // Over a close-up the speaker stands behind it, and a tail would only reach across what the player works.
  tail_->SetShown(!placed_over_close_up);
}

Routine showChat::_IE_showText() {
  AudioSource& typing = _chatBubble->Get<AudioSource>();
  typing.loop = true;
  typing.Play();
  // A character falls due every 0.02 s of game time from the start. On a slow machine a frame can be longer
  // than that, and the characters that fell due meanwhile come together, so that the line is always typed
  // whole within the time that it is shown for, however few frames there are.
  const double began = engine::Time().now;
  size_t end = 0;
  for (size_t shown = 0;; co_await NextFrame()) {
    const auto due = static_cast<size_t>((engine::Time().now - began) / kCharacterSeconds);
    for (; shown < due && end < _textLength.size(); ++shown) end = NextCharacter(_textLength, end);
    TextObject().text = _textLength.substr(0, end);
    if (end == _textLength.size()) break;
  }
  typing.loop = false;
}

Routine showChat::_IE_autoClose() {
  co_await Seconds(0.01f);
  const float reading = 2 + 0.05f * std::ranges::count_if(_text, StartsCharacter);
  co_await Seconds(reading);
  Self().Hide();
}

namespace {

COMPONENTS(showChat)
TEMPLATE_PARTS("UI/chat", "body/Text", "body/bg", "body/tail");
TEMPLATE_PARTS("UI/chatPro", "body/Text", "body/bg", "body/tail");

}  // namespace
}  // namespace interface

#include "game/interface/speech_bubble.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/builder.h"
#include "engine/scene/expansion.h"
#include "framework/text/text_symbol_processing.h"

namespace interface {
namespace {

bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

// The heights of the plain bubble put the top of the text level with the top of the bubble, which suits a
// label that hangs from the middle of its first line; ours hangs from the top of it, so it comes down by half
// a line.
constexpr float kPlainInset = 0.17f;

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
  if (_chatBubble) {
    Refresh();
    _chatBubble->Get<Animator>().Play("0");
  }
  After(0.1f, &showChat::_showText);
  Start(&showChat::_IE_autoClose);
}

void showChat::OnFirstFrame() {
  if (!GameManager::_instance()) return;
  _chatBubble = Instantiate("UI/" + ChatTemplateName(), Self());
  _textObject = _chatBubble->Child(0).Child("Text");
  _textBg = _chatBubble->Child(0).Child("bg");
  rest_ = Vec2(_chatBubble->Child(0).LocalPosition());
  Refresh();
}

void showChat::Refresh() {
  if (_position) _chatBubble->SetPosition(_position->Position());
  if (_onPlayer) _chatBubble->SetPosition(Game()._boy->Child("other/chatPosition").Position());
  _text = Game()._array_chat.Last(_num, _text);
}

void showChat::SetBgSize(float width, float height) {
  _textBg->Get<SpriteRenderer>().size = Vec2(width, height);
}

void showChat::_showText() {
  if (!_textObject) return;
  _textLength = _text;
  std::erase(_textLength, '\r');
  TextObject().text = _textLength;
  FontSort([this] {
    FitToText();
    Start(&showChat::_IE_showText);
  });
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
  // Two that speak at once, side by side, would cover each other's words: the later one rises above.
  constexpr float kGap = 0.1f;
  Object& body = _chatBubble->Child(0);
  body.SetLocalPosition(rest_);
  const auto others = FindAll<showChat>();
  for (size_t tries = 0; tries <= others.size(); ++tries) {
    bool moved = false;
    for (const showChat* other : others) {
      const std::optional<Box> mine = Extent(), theirs = other == this ? std::nullopt : other->Extent();
      if (!mine || !theirs) continue;
      const bool overlap = mine->min.x < theirs->max.x && theirs->min.x < mine->max.x &&
                           mine->min.y < theirs->max.y && theirs->min.y < mine->max.y;
      if (!overlap) continue;
      body.SetLocalPosition(Vec2(body.LocalPosition()) + Vec2(0, theirs->max.y + kGap - mine->min.y));
      moved = true;
    }
    if (!moved) return;
  }
}

Routine showChat::_IE_showText() {
  AudioSource& typing = _chatBubble->Get<AudioSource>();
  typing.loop = true;
  typing.Play();
  for (size_t end = 0; end <= _textLength.size(); ++end) {
    if (!StartsCharacter(_textLength[end])) continue;
    TextObject().text = _textLength.substr(0, end);
    co_await Seconds(0.02f);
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

/// A picture of the bubbles: a template of its own where it needs more than one sprite, else a sprite of the
/// sheet of bubble pictures.
std::string PictureTemplate(std::string_view name) { return fmt::format("UI/chatPic/chatPic{}", name); }
std::string PictureSprite(std::string_view name) { return fmt::format("UI/chatPic#{}", name); }

/// A bubble that holds a picture for a while.
struct showChatPic : Component {
  std::string _picName;
  /// Which bubble: 0 one that is said, 1 one that is thought.
  int _type = 0;
  Vec2 _scale{1};
  bool _isPlayerPosition = false;
  float _waitingTime = 0;
  FIELDS(_picName, _type, _scale, _isPlayerPosition, _waitingTime)

  Link _chatPicbg, _chatPic;

  void Check() const override {
    if (!Shared<Assets>().Has(TemplateFile(BackgroundTemplate())))
      throw SceneError("there is no picture bubble of type {}", _type);
    if (!Shared<Assets>().Has(TemplateFile(PictureTemplate(_picName))) &&
        !Sprite::TryNamed(PictureSprite(_picName)))
      throw SceneError("there is no bubble picture \"{}\"", _picName);
  }

  void OnActivate() override {
    if (!GameManager::_instance()) return;
    if (!_chatPicbg) {
      _chatPicbg = Instantiate(BackgroundTemplate(), Self());
      // The picture sits in the middle of the bubble, which stands off from the point that its tail marks.
      Object& holder = _chatPicbg->Child(0);
      _chatPic = Shared<Assets>().Has(TemplateFile(PictureTemplate(_picName)))
                     ? Instantiate(PictureTemplate(_picName), holder)
                     : holder.AddChild(_picName)
                           .Add<SpriteRenderer>([&](SpriteRenderer& picture) {
                             picture.sprite = Sprite::Named(PictureSprite(_picName));
                           })
                           .Self();
      _chatPic->SetPosition(holder.Position());
      _chatPicbg->SetLocalScale(_scale);
    }
    _chatPicbg->Show();
    if (_isPlayerPosition)
      _chatPicbg->SetPosition(Game()._player->Position() + Vec3(0.7f * _scale.x, 1.3f, 0));
    Start(&showChatPic::_IE_hide);
  }

  std::string BackgroundTemplate() const { return fmt::format("UI/chatPic/chatPicBg{}", _type + 1); }

  Routine _IE_hide() {
    co_await Seconds(_waitingTime);
    Self().Hide();
  }
};

COMPONENTS(showChat, showChatPic)

}  // namespace
}  // namespace interface

#include "engine/core/assets.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/builder.h"
#include "engine/scene/check.h"
#include "engine/scene/expansion.h"
#include "game/interface/bubble_room.h"

namespace interface {
namespace {

/// A picture of the bubbles: a template of its own where it needs more than one sprite, else a sprite of the
/// sheet of bubble pictures.
std::string PictureTemplate(std::string_view name) { return fmt::format("UI/chatPic/chatPic{}", name); }
std::string PictureSprite(std::string_view name) { return fmt::format("UI/chatPic#{}", name); }

/// The said bubble's tail, as it is drawn, hanging from its pivot; and how far inside the round body, and
/// how far beyond the cloud's edge, the tail and the first puff begin.
constexpr float kTailLength = 0.22f;
constexpr float kTailRoot = 0.85f;
constexpr Vec2 kPuffRoot{1.08f, 1.06f};

/// A bubble that holds a picture for a while.
struct showChatPic : Component, Bubble {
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
    if (!_chatPicbg) Build();
    _chatPicbg->Show();
    if (_isPlayerPosition)
      _chatPicbg->SetPosition(Game()._player->Position() + Vec3(0.7f * _scale.x, 1.3f, 0));
    MakeWay();
    Start(&showChatPic::_IE_hide);
  }

  void OnFrame() override {
    if (!_chatPicbg || !MustMakeWayAgain(*this)) return;
    MakeWay();
    placed_over_close_up = Game()._bigPicOpen;
  }

  std::optional<Box> Extent() const override {
    if (!_chatPicbg || !_chatPicbg->IsActive()) return std::nullopt;
    const Object& body = _chatPicbg->Child(0);
    const Object& shape = Shape();
    const std::optional<Box> drawn = shape.Get<SpriteRenderer>().Bounds();
    if (!drawn) return std::nullopt;
    // As it stands once it has popped up.
    const Vec2 at = body.LocalPosition() + shape.LocalPosition();
    const Transform to_world = _chatPicbg->ToWorld();
    return Box{to_world.Apply(at + drawn->min), to_world.Apply(at + drawn->max)};
  }

 private:
  void Build() {
    _chatPicbg = Instantiate(BackgroundTemplate(), Self());
    // The picture sits in the middle of the bubble, which stands off from the point that its tail marks.
    Object& holder = _chatPicbg->Child(0);
    rest_ = Vec2(holder.LocalPosition());
    _chatPic = Shared<Assets>().Has(TemplateFile(PictureTemplate(_picName)))
                   ? Instantiate(PictureTemplate(_picName), holder)
                   : holder.AddChild(_picName)
                         .Add<SpriteRenderer>([&](SpriteRenderer& picture) {
                           picture.sprite = Sprite::Named(PictureSprite(_picName));
                         })
                         .Self();
    _chatPic->SetPosition(holder.Position());
    _chatPicbg->SetLocalScale(_scale);
    if (Object* tail = holder.TryChild("tail")) tail_scale_ = Vec2(tail->LocalScale());
  }

  /// The round bubble or the cloud.
  const Object& Shape() const {
    const Object& body = _chatPicbg->Child(0);
    const Object* shape = body.TryChild("round");
    return shape ? *shape : body.Child("cloud");
  }

  /// Stands clear of the other bubbles, and still reaches down to the origin.
  void MakeWay() {
    Object& body = _chatPicbg->Child(0);
    body.SetLocalPosition(rest_);
    raised = false;
    if (const std::optional<Box> mine = Extent()) {
      const Vec2 move = PlaceMove(*mine, InTheWayOf(*this), ScreenBox());
      body.SetLocalPosition(rest_ + Vec2(_chatPicbg->ToWorld().Inverse().ApplyToVector(move)));
      raised = move.y > 0;
    }
    const Vec2 tip = -Vec2(body.LocalPosition());
    const Vec2 toward = glm::normalize(tip);
    if (Object* tail = body.TryChild("tail")) {
      tail->SetLocalPosition(toward * kTailRoot);
      AimTail(*tail, tip, kTailLength, tail_scale_);
    }
    if (Object* puffs = body.TryChild("puffs")) SpreadPuffs(*puffs, toward * kPuffRoot, tip);
  }

  std::string BackgroundTemplate() const { return fmt::format("UI/chatPic/chatPicBg{}", _type + 1); }

  Routine _IE_hide() {
    co_await Seconds(_waitingTime);
    Self().Hide();
  }

  Vec2 rest_{0};
  Vec2 tail_scale_{1};
};

COMPONENTS(showChatPic)
// The first child of each is the body, whose round bubble or cloud is the shape.
TEMPLATE_PARTS("UI/chatPic/chatPicBg1", "body/round");
TEMPLATE_PARTS("UI/chatPic/chatPicBg2", "body/cloud");

}  // namespace
}  // namespace interface

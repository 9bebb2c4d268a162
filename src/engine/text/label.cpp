#include "engine/text/label.h"

#include "engine/core/clock.h"
#include "engine/graphics/painter.h"

namespace engine {
namespace {

/// A label that is being scaled keeps its picture until that is too small or too large by this factor.
constexpr float kScaleTolerance = 1.5f;
/// How much of a long text is painted above and below what is in sight, in screen pixels.
constexpr float kPaintedAhead = 500;
constexpr float kSmallestScale = 0.02f;
constexpr float kLargestScale = 8;
/// In font sizes.
constexpr Vec2 kCaretExtent{0.06f, 1.1f};

/// A layout's y runs down.
constexpr Vec2 kFlip{1, -1};

bool Near(float a, float b, float factor) { return a <= b * factor && b <= a * factor; }

}  // namespace

struct Label::Cache {
  /// A stretch of the layout as a texture, and what it was painted with.
  struct Painting {
    Texture texture;
    /// In design pixels from the layout's top left corner, y up.
    Box place;
    float scale;
    float top;
    float bottom;
    Vec3 ink;
    TextEffects effects;
  };

  std::string text;
  TextStyle style;
  std::optional<TextLayout> layout;
  std::optional<Painting> painting;
  /// When it was last drawn, and how large.
  std::int64_t frame = 0;
  float scale = 0;
};

Label::Label() : cache_(std::make_unique<Cache>()) {}
Label::~Label() = default;

Box Label::Room() const {
  const Frame* frame = Self().TryGet<Frame>();
  return frame ? frame->FrameBox() : Box::Around(box * DesignPixel(Self()));
}

TextStyle Label::StyleInRoom() const {
  TextStyle style = static_cast<const TextStyle&>(*this);
  style.box = Room().Extent() / DesignPixel(Self());
  return style;
}

const TextLayout& Label::Layout() const {
  const TextStyle style = StyleInRoom();
  if (!cache_->layout || cache_->text != text || cache_->style != style) {
    cache_->layout.emplace(cache_->text = text, cache_->style = style);
    cache_->painting.reset();
  }
  return *cache_->layout;
}

std::vector<TextLine> Label::LinesOf(std::string_view other) const {
  return TextLayout(other, StyleInRoom()).Lines();
}

Box Label::TextBox() const {
  const Vec2 shares{ShareBefore(align), 1 - ShareBefore(valign)};
  const Vec2 extent = Layout().Extent() * DesignPixel(Self());
  const Vec2 corner = Room().At(shares) - shares * extent;
  return {corner, corner + extent};
}

std::optional<Box> Label::Bounds() const {
  const Box room = Room();
  const auto limited = glm::greaterThan(room.Extent(), Vec2(0));
  if (glm::all(limited)) return room;
  const Box lines = TextBox();
  return Box{glm::mix(lines.min, room.min, limited), glm::mix(lines.max, room.max, limited)};
}

Vec2 Label::ToLayout(Vec2 local) const {
  return (local - TextBox().At({0, 1})) * kFlip / DesignPixel(Self());
}

std::optional<std::string> Label::LinkAt(Vec2 local) const { return Layout().LinkAt(ToLayout(local)); }

size_t Label::OffsetAt(Vec2 local) const { return Layout().OffsetAt(ToLayout(local)); }

void Label::OnDeactivate() { cache_->painting.reset(); }

void Label::Repaint(float scale, float top, float bottom) const {
  const bool scaling = cache_->frame == Time().frame - 1 && cache_->scale != scale;
  cache_->frame = Time().frame;
  cache_->scale = scale;
  const auto& old = cache_->painting;
  if (old && Near(old->scale, scale, scaling ? kScaleTolerance : 1.001f) && old->top <= top &&
      bottom <= old->bottom && old->ink == Vec3(color) && old->effects == effects) {
    return;
  }

  top -= kPaintedAhead / scale;
  bottom += kPaintedAhead / scale;
  TextPicture picture = Layout().Paint(scale, {Vec3(color), 1}, effects, top, bottom);
  const Vec2 corner = picture.corner * kFlip / scale;
  const Vec2 extent = Vec2(picture.size) / scale;
  const Box place{corner - Vec2(0, extent.y), corner + Vec2(extent.x, 0)};
  const Texture texture = picture.pixels.empty() ? Texture() : Texture(std::move(picture));
  cache_->painting = {texture, place, scale, top, bottom, Vec3(color), effects};
}

void Label::Draw(Painter& painter) const {
  if (color.a <= 0 || (text.empty() && !caret)) return;
  const float pixel = DesignPixel(Self());
  const float scale = painter.PixelScale() * pixel;
  if (scale < kSmallestScale) return;
  const TextLayout& layout = Layout();
  const Vec2 corner = TextBox().At({0, 1});

  if (caret) {
    const Vec2 middle = corner + layout.CaretAt(*caret) * kFlip * pixel;
    const Vec2 half = kCaretExtent * layout.FontSize() * pixel / 2.f;
    painter.Fill({middle - half, middle + half});
  }

  const Box sight = painter.VisibleBox();
  const auto row = [&](float y) { return glm::clamp((corner.y - y) / pixel, 0.f, layout.Extent().y); };
  Repaint(std::min(scale, kLargestScale), row(sight.max.y), row(sight.min.y));
  const Cache::Painting& painting = *cache_->painting;
  if (!painting.texture) return;
  // The picture holds the colours, since the outline and coloured words have their own.
  painter.SetColor({1, 1, 1, color.a});
  painter.DrawSharp(painting.texture,
                    {corner + painting.place.min * pixel, corner + painting.place.max * pixel});
}

COMPONENTS(Label)

}  // namespace engine

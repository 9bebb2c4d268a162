/*
 * Turns boxes, quadrilaterals, textures and sprites in local space into screen vertices for the
 * batch. `StateFor` settles how a box is drawn and `Emit` makes its corners, while the free
 * quadrilateral goes to the batch directly. The setting is read at each call, so a change of
 * colour, scale or space affects only what is drawn after it.
 */
#include "engine/graphics/painter.h"

#include <algorithm>

#include "engine/graphics/texture_data.h"

namespace engine {
namespace {

constexpr Box kWhole{Vec2(0), Vec2(1)};
/// With fewer screen pixels than this to its own, a texture shimmers without mipmaps. They are slower and
/// softer.
constexpr float kShrunk = 0.55f;

}  // namespace

float Painter::PixelScale() const {
  return std::max(glm::length(setting_.to_screen.x_axis), glm::length(setting_.to_screen.y_axis));
}

Box Painter::VisibleBox() const { return setting_.state.clip.Through(setting_.to_screen.Inverse()); }

// Only the axes grow, so the origin stays where it is. A later `UseWorldSpace` replaces the whole
// transform and drops the scale.
void Painter::Scale(Vec2 factors) {
  setting_.to_screen.x_axis *= factors.x;
  setting_.to_screen.y_axis *= factors.y;
}

void Painter::Fill(Box box) {
  if (!IsInSight(box)) return;
  DrawState state = StateFor({}, box.Extent());
  // An additive material never passes, as its ink has an alpha of 0.
  state.solid = Ink(Vec3(1)).a == 1;
  Emit(state, box, kWhole);
}

void Painter::Fill(const std::array<Vec2, 4>& corners, const std::array<float, 4>& opacities) {
  // Plain white needs no help from the shader with a wash.
  const Color wash = setting_.material.wash;
  // The wash goes into the vertex colour here: red with an alpha of 0.25 turns white into (1,
  // 0.75, 0.75).
  const Color ink = Ink(glm::mix(Vec3(1), Vec3(wash), wash.a));
  std::array<Vertex, 4> vertices{};
  for (size_t i = 0; i < 4; ++i) vertices[i] = {setting_.to_screen.Apply(corners[i]), {}, ink * opacities[i]};
  batch_.Add(setting_.state, vertices);
}

void Painter::Draw(const Texture& texture, Box box) {
  if (!texture || !IsInSight(box)) return;
  DrawState state = StateFor(texture, box.Extent());
  // Coverage is read only after decoding.
  state.texture->Decode();
  const std::optional<Coverage>& coverage = state.texture->coverage;
  // Turned, the patches would leave pinholes where they meet.
  if (!coverage || !IsUpright() || state.shrunk) return Emit(state, box, kWhole);

  const auto emit = [&](const std::vector<Box>& patches) {
    for (const Box& patch : patches) Emit(state, {box.At(patch.min), box.At(patch.max)}, patch);
  };
  emit(coverage->mixed);
  // A wash does not change this alpha, but fading or an additive material does.
  state.solid = VertexColor().a == 1;
  emit(coverage->solid);
}

void Painter::DrawSharp(const Texture& texture, Box box) {
  if (IsUpright()) {
    const Vec2 corner = setting_.to_screen.Apply(box.min);
    // The shift is found in screen pixels and taken back to local space: a corner at (10.3, 4.6)
    // moves by (-0.3, 0.4). Both corners move alike, so the size is kept.
    const Vec2 shift = setting_.to_screen.Inverse().ApplyToVector(glm::round(corner) - corner);
    box = {box.min + shift, box.max + shift};
  }
  Draw(texture, box);
}

void Painter::Draw(const Sprite& sprite, Box box, float design_pixel) {
  if (!sprite || !IsInSight(box)) return;
  if (sprite->slice_min + sprite->slice_max != Vec2(0)) return DrawSliced(sprite, box, design_pixel);
  // The box is for the ink, so the texture reaches past it: a margin of 5 on a sprite 100 wide,
  // drawn 2 wide, adds 0.1.
  const Vec2 margin = sprite->margin * box.Extent() / sprite.Extent();
  Draw(sprite->texture, {box.min - margin, box.max + margin});
}

void Painter::DrawSliced(const Sprite& sprite, Box box, float design_pixel) {
  // In a box too small for them the borders shrink, by the same factor both ways so that corners stay round.
  const Vec2 room = box.Extent() / glm::max(sprite->slice_min + sprite->slice_max, Vec2(1));
  // Borders of 10 and 10 in a box 10 wide leave room for 0.5 a pixel, so they take 5 each and the
  // middle vanishes.
  const float pixel = std::min({design_pixel, room.x, room.y});
  const std::array points{box.min, box.min + sprite->slice_min * pixel, box.max - sprite->slice_max * pixel,
                          box.max};
  const std::array shares{Vec2(0), sprite->slice_min / sprite.Extent(),
                          1.f - sprite->slice_max / sprite.Extent(), Vec2(1)};
  // Shrinking is judged by the scale of the borders, since a widely stretched middle would hide
  // it.
  const DrawState state = StateFor(sprite->texture, sprite.Extent() * pixel);
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      const auto cell = [&](const auto& cuts) {
        return Box{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
      };
      Emit(state, cell(points), cell(shares));
    }
  }
}

bool Painter::IsUpright() const {
  // Mirroring passes this test, a quarter turn does not.
  return setting_.to_screen.x_axis.y == 0 && setting_.to_screen.y_axis.x == 0;
}

bool Painter::IsInSight(Box box) const {
  return setting_.color.a > 0 && !box.Through(setting_.to_screen).Within(setting_.state.clip).IsEmpty();
}

Color Painter::Ink(Vec3 color) const {
  // Clamping follows the product, so a tint of 2 can still brighten 0.4 to 0.8.
  const Color tint = glm::clamp(setting_.color * setting_.material.tint, 0.f, 1.f);
  const float alpha = tint.a * std::min(setting_.opacity, 1.f);
  return {color * Vec3(tint) * alpha, setting_.material.additive ? 0 : alpha};
}

DrawState Painter::StateFor(const Texture& texture, Vec2 extent) const {
  DrawState state = setting_.state;
  state.texture = texture.Data().get();
  const Vec2 pixels = glm::abs(extent) * PixelScale();
  const Vec2 least = Vec2(texture.PixelSize()) * kShrunk;
  // Both directions must fall short: 1000 by 1000 texels on 500 by 800 pixels do not count as
  // shrunk.
  state.shrunk = pixels.x < least.x && pixels.y < least.y;
  const Color wash = setting_.material.wash;
  // `VertexColor` keeps the other share, 1 - `wash.a`. The alpha of 0 here leaves the outline to
  // the texture.
  if (wash.a > 0) state.wash = {Vec3(Ink(Vec3(wash) * wash.a)), 0};
  return state;
}

void Painter::Emit(const DrawState& state, Box box, Box part) {
  const std::array<Vec2, 4> corners = box.Corners();
  const std::array<Vec2, 4> shares = part.Corners();
  const Color color = VertexColor();
  std::array<Vertex, 4> vertices{};
  for (size_t i = 0; i < 4; ++i) {
    // Shares count from the bottom, but texture rows start at the top.
    vertices[i] = {setting_.to_screen.Apply(corners[i]), {shares[i].x, 1 - shares[i].y}, color};
  }
  batch_.Add(state, vertices);
}

}  // namespace engine

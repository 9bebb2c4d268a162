/*
 * Measures one drawn frame of three screen-sized blended layers under 300 turning sprites. The
 * context and the target are made before the application and outlive it, since locals are
 * destroyed in reverse order. One frame is drawn before the timed loop, so first-use work stays
 * out of the figures.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/core/core.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/offscreen_context.h"
#include "engine/graphics/render_target.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"

namespace engine {
namespace {

constexpr Size kScreen{1920, 1080};

/// No pixel of it is clear or solid, so each one is blended.
Sprite Haze(Size size) {
  Picture picture{size, std::vector<std::uint8_t>(size_t{4} * size.x * size.y)};
  // Every fourth byte is alpha, held at 128; the colour bytes follow the index, so byte 130 is 3.
  for (size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = i % 4 == 3 ? 128 : i % 127;
  return Sprite(std::make_shared<SpriteInfo>(
      SpriteInfo{.bounds = Box::Around(size), .texture = Texture(std::move(picture))}));
}

void draw(benchmark::State& state) {
  const OffscreenContext context;
  const RenderTarget target(kScreen);
  Application application;
  for (int i = 0; i < 3; ++i) NewObject("layer").Add<SpriteRenderer>().sprite = Haze(kScreen);
  Object& props = NewObject("props");
  const Sprite sprite = Haze({128, 128});
  for (int i = 0; i < 300; ++i) {
    Object& prop = props.AddChild("prop");
    prop.Add<SpriteRenderer>().sprite = sprite;
    // A centred grid of 20 by 15: prop 0 is at (1/21, 1/16) and prop 299 at (20/21, 15/16), before
    // 0.5 is taken off.
    prop.MoveTo((Vec2(i % 20 + 1, i / 20 + 1) / Vec2(21, 16) - 0.5f) * kPictureExtent);
    prop.SetLocalAngle(static_cast<float>(7 * i));
  }
  const auto frame = [&] {
    for (Object& prop : props.Children()) prop.Turn(1.5f);
    DrawFrame();
    // Waits for the GPU, or only the queuing of commands would be timed.
    glFinish();
  };
  frame();
  for (auto _ : state) frame();
}
BENCHMARK(draw)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine

/*
 * Draws small scenes and compares single points of the picture with the colours expected there.
 * ExpectToSee takes a Snapshot and uses the current view to find the pixel of each world position.
 * Most scenes are rows of kCases; the tests after it cover what needs several scenes, many masks,
 * a component of its own or a different camera. With the default view a unit is 100 pixels and the
 * origin is the centre of 1920 by 1080.
 */
#include "engine/core/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "support/engine/stage.h"

namespace engine {
namespace {

using testing_support::Stage;

constexpr Vec3 kRed{1, 0, 0};
constexpr Vec3 kGreen{0, 1, 0};
constexpr Vec3 kBlue{0, 0, 1};
constexpr Vec3 kBright{1};
// What is seen where nothing is drawn, and in the border around the picture.
constexpr Vec3 kDark{0x10 / 255.f, 0x0d / 255.f, 0x20 / 255.f};

/// The colour that a world position should have.
struct Spot {
  Vec2 at;
  Vec3 color;
};

void ExpectToSee(const std::vector<Spot>& spots) {
  const Picture picture = Snapshot();
  for (const auto& [at, color] : spots) {
    const Size point = CurrentView().ToScreen(at);
    // Screen positions count up from the bottom while the rows of a picture count down from the
    // top, so screen row 0 is the last row.
    const Vec3 seen = picture.At(point.x, picture.size.y - 1 - point.y);
    EXPECT_LT(glm::length(seen - color), 0.02f)
        << fmt::format("at {}, {} is {:.2} {:.2} {:.2}", at.x, at.y, seen.r, seen.g, seen.b);
  }
}

struct Case {
  const char* name;
  const char* scene;
  std::vector<Spot> spots;
};

// Where sprites overlap, the one expected on top tends to lose by the next rule: the red square at
// x = 2 wins by order 1 although its depth of 9 puts it behind. Lower z is nearer, and with all
// else equal the later in the tree wins. Mixed colours are worked out by hand: a half-opaque
// yellow tint turns the blue backdrop black and halves the blue below it, and the yellow disc
// washed half with red gives 1, 0.5, 0.
const Case kCases[]{
    {"sprites lie where they were drawn",
     "[image: shapes#backdrop, image: shapes#flag]",
     {{{1.1, 1.9}, kBright},
      {{1.5, 1.5}, kRed},
      {{2.5, 1.5}, kGreen},
      {{0.9, 1.5}, kDark},
      {{-9.595, -5.395}, kBlue},
      {{5, -0.005}, kBlue},
      {{5, 0.005}, kDark},
      {{-8, 4}, (kDark + 1.f) / 2.f}}},
    {"they turn and mirror about their pivots",
     R"([{image: shapes#flag, at: [0, 0], angle: 90}, {image: shapes#flag, at: [-3, 0], scale: [-1, 1]},
         {image: shapes#flag, at: [3, 0], flip_y: true}])",
     {{{-0.5, 1.5}, kGreen}, {{-4.5, 0.5}, kGreen}, {{3.1, -0.9}, kBright}}},
    {"a nine-slice keeps its borders",
     "[{image: shapes#panel, at: [0, 0], size: [6, 4]}]",
     {{{-2.92, 0}, kRed}, {{-2.3, 0}, kGreen}, {{0, 1.92}, kRed}, {{0, -1.82}, kRed}, {{0, -1.5}, kGreen}}},
    {"layer comes before order, order before depth, and depth before the tree",
     R"([{image: shapes#square, at: [0, 0, 9], layer: front, color: [1, 0, 0]}, {image: shapes#square, order: 9},
         {image: shapes#square, at: [2, 0, 9], order: 1, color: [1, 0, 0]}, {image: shapes#square, at: [2, 0]},
         {image: shapes#square, at: [4, 0], z: -1, color: [1, 0, 0]}, {image: shapes#square, at: [4, 0]},
         {image: shapes#square, at: [6, 0]}, {image: shapes#square, at: [6, 0], color: [1, 0, 0]}])",
     {{{0, 0}, kRed}, {{2, 0}, kRed}, {{4, 0}, kRed}, {{6, 0}, kRed}}},
    {"layer and order are handed down",
     R"([{layer: closeUp, children: [{image: shapes#square, order: 5, children: [image: shapes#flag]}]},
         {image: shapes#square, scale: 9, layer: closeUp, order: 4, color: [0, 0, 1]}])",
     {{{0, 0}, kBright}, {{1.5, 1.5}, kRed}, {{-2, 0}, kBlue}}},
    {"what is hidden is not drawn",
     "[{image: shapes#square, visible: false}, {active: false, children: [image: shapes#flag]}]",
     {{{0, 0}, kDark}, {{1.5, 1.5}, kDark}}},
    {"colours and materials",
     R"([{image: shapes#square, scale: 10, color: [0, 0, 1]}, {image: shapes#backdrop, color: [1, 1, 0, 0.5]},
         {image: shapes#flag, material: color/glow},
         {image: shapes#disc, material: {wash: [1, 0, 0, 0.5], tint: [1, 1, 0]}}])",
     {{{0, -3}, kBlue / 2.f}, {{1.5, 1.5}, kRed + kBlue}, {{3, 3}, {1, 0.5, 0}}, {{3.9, 3.9}, kBlue}}},
    {"masks show and hide by their ink",
     R"([{with: [SpriteMask: {sprite: shapes#disc}]},
         {image: shapes#square, scale: 3, mask: visibleInside, color: [1, 0, 0]},
         {image: shapes#square, scale: 3, mask: visibleOutside, color: [0, 1, 0], order: -1}])",
     {{{0, 0}, kRed}, {{0.9, 0.9}, kGreen}, {{1.3, 0}, kGreen}}},
    {"with no mask, everything is outside",
     "[{image: shapes#square, mask: visibleInside}, {image: shapes#flag, mask: visibleOutside}]",
     {{{0, 0}, kDark}, {{1.5, 1.5}, kRed}}},
    {"each part of a scene keeps to its own masks",
     R"([{children: [{at: [-2, 0], with: [SpriteMask: {size: 1}]},
                     {image: shapes#square, scale: 9, mask: visibleInside, color: [1, 0, 0]}]},
         {children: [{at: [2, 0], with: [SpriteMask: {size: 1, local: true}]},
                     {image: shapes#square, scale: 9, mask: visibleInside, color: [0, 1, 0]}]},
         {image: shapes#square, scale: [9, 0.2], mask: visibleInside}])",
     {{{-2, 0.3}, kRed}, {{2, 0.3}, kGreen}, {{0, 0}, kDark}, {{-2, 0}, kBright}, {{2, 0}, kGreen}}},
    {"lines join their points, in the world or in place",
     R"([{at: [5, 0], with: [LineRenderer: {points: [[0, 0], [2, 0], [2, 0], [2, 2]], width: 0.2},
                             LineRenderer: {points: [[0, 0], [1, 1]], local: true, color: [1, 0, 0]}]}])",
     {{{1, 0.08}, kBright},
      {{1, 0.12}, kDark},
      {{2.08, -0.08}, kBright},
      {{2, 1}, kBright},
      {{5.5, 0.5}, kRed}}},
};

TEST(Drawing, ScenesLookAsWritten) {
  Stage stage;
  // All rows share one stage, and each Open replaces the scene of the row before, so nothing of an
  // earlier row may be left in the picture.
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.name);
    stage.Open(row.scene);
    ExpectToSee(row.spots);
  }
}

TEST(Drawing, AnActorObeysTheMasksOfTheScene) {
  Stage stage;
  stage.Open("[{image: shapes#square, scale: 3, mask: visibleOutside}]");
  // The square outlives its scene and meets a mask that was loaded after it. The mask covers half
  // a unit to each side of the origin and the square one and a half, so the point at 1 stays
  // visible.
  stage["square"].Persist();
  stage.Open("[with: [SpriteMask: {size: 1}]]");
  ExpectToSee({{{0, 0}, kDark}, {{1, 0}, kBright}});
}

TEST(Drawing, MasksOutlastTheStencilValues) {
  Stage stage;
  // Together there are 256 groups with masks, one more than the nonzero values of an 8-bit
  // stencil. The strips of the 255 reach past x = 3, where only the first group has its mask, so a
  // value used again without clearing would let a strip show there.
  stage.Open(R"(
- {children: [{at: [3, 0], with: [SpriteMask: {size: 1}]}, {image: shapes#square, mask: visibleInside}]}
- each: {n: 1..255}
  children: [{with: [SpriteMask: {size: 1}]}, {image: shapes#square, scale: [9, 1], mask: visibleInside}]
)");
  ExpectToSee({{{0, 0}, kBright}, {{3, 0}, kDark}});
}

// Changes how everything below its object is drawn. Opacity is divided rather than set, so that it
// combines with what groups further up have left; the clip is 60 by 200 pixels around the object.
struct Pane : Component, DrawGroup, PixelSpace {
  void Apply(DrawContext& context) const override {
    context.flat = context.overlay = true;
    context.opacity /= 2;
    context.clip = Box::Around({60, 200});
  }
};
COMPONENTS(Pane)

TEST(Drawing, AGroupFlattensFadesAndClipsItsSubtreeOverTheWorld) {
  Stage stage;
  stage.Open(R"(
- {image: shapes#square, scale: 30, color: [0, 0, 0], layer: overlay}
- at: [960, 540]
  with: [Pane]
  children:
    - {image: shapes#square, color: [1, 0, 0], layer: front, z: -5}
    - {image: shapes#square, color: [0, 1, 0], at: [0, 40]}
)");
  // Flattening makes the children ignore layer and depth, so the later green covers the red. At
  // half opacity over black that gives 0.5 green and 0.5 * 0.5 = 0.25 red where they overlap. The
  // point at 0.4 is 40 pixels to the right, beyond the clip's 30, and the one at -0.6 is below the
  // red square.
  ExpectToSee({{{0, -0.4}, kRed / 2.f}, {{0, 0}, {0.25, 0.5, 0}}, {{0.4, 0}, Vec3(0)}, {{0, -0.6}, Vec3(0)}});
}

TEST(Camera, TheLastShownDrawsAndPointsMapBothWays) {
  Stage stage;
  stage.Open(R"(
- {name: main, with: [Camera]}
- {name: game, at: [50, 0], active: false, with: [Camera: {zoom: 2}]}
- {image: shapes#flag, at: [50, 0]}
)");
  stage["game"].Show();
  // Zoom 2 makes a unit 200 pixels. The point lies one unit right of and above the camera, so it
  // lands at 960 + 200 and 540 + 200.
  EXPECT_EQ(Camera::Current()->WorldToScreen({51, 1}), Vec2(1160, 740));
  EXPECT_LT(Distance(Camera::Current()->ScreenToWorld({1160, 740}), {51, 1}), 1e-4f);
  // Row 440 from the top is 639 from the bottom, which is the world point 51.5, 0.495 in the green
  // of the flag.
  EXPECT_EQ(Snapshot().At(1260, 440), Color(kGreen, 1));
  stage["game"].Hide();
  EXPECT_EQ(Camera::Current(), &stage["main"].Get<Camera>());
}

TEST(Camera, KeepsThePictureWholeWithinADarkBorder) {
  Stage stage;
  stage.Open("[{name: eye, with: [Camera]}, {image: shapes#square, scale: 99}]");
  // The picture is 19.2 by 10.8 units. Fitted to a width of 800 it is 450 pixels high, which
  // leaves 75 dark ones above and below.
  Shared<Screen>().size = {800, 600};
  ExpectToSee({{{9.55, 5.3}, kBright}, {{0, 5.5}, kDark}});
  // The size is half the height of the view: 600 / (2 * 7.5) = 40 pixels a unit. The picture does
  // not grow to fill the wider view but stays 768 by 432, now with a border on all four sides.
  stage["eye"].Get<Camera>().size = 7.5f;
  EXPECT_FLOAT_EQ(CurrentView().pixels_per_unit, 40);
  ExpectToSee({{{9.5, 5.3}, kBright}, {{9.7, 0}, kDark}, {{0, -5.5}, kDark}});
}

}  // namespace
}  // namespace engine

/*
 * Checks how sprites are named, placed, swapped, decoded and freed, and how their pictures are
 * read and written. A sprite's texture has its data before the pixels are decoded, so IsDecoded
 * can look without causing the work. Several tests depend on whether anything was drawn yet:
 * DrawFrame or Snapshot turns the stage's run into one that draws, and decoding ahead happens only
 * from then on.
 */
#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture_data.h"
#include "engine/scene/scenes.h"
#include "support/engine/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using testing_support::Stage;

bool IsDecoded(const Sprite& sprite) { return !sprite->texture.Data()->picture.pixels.empty(); }

TEST(Sprites, AnswerToBothSpellingsButNotToPaths) {
  Stage stage;
  EXPECT_EQ(Sprite::Named("shapes/flag"), Sprite::Named("shapes#flag"));
  EXPECT_EQ(Sprite::Named("thumbnails/shapes").Extent(), Vec2(384, 216));
  // The sheet alone is no picture, and a name that climbs out of its folder is refused even where
  // it would lead back to a real one.
  for (const char* name : {"", "shapes", "shapes#", "shapes#nothing", "../art/shapes#flag"}) {
    EXPECT_FALSE(Sprite::TryNamed(name)) << name;
  }
}

TEST(Sprites, AThumbnailShowsTheSheetAsItWasDrawn) {
  Stage stage;
  const Picture thumbnail = ReadPng(Sprite::Named("thumbnails/shapes")->texture.Data()->path);
  // The thumbnail has 20 pixels a unit with the origin at its centre, so this pixel is the world
  // point 1.5, 1.4 in the red of the flag. The next one is 3, 3, the middle of the disc.
  EXPECT_EQ(thumbnail.At(222, 80), Color(1, 0, 0, 1));
  EXPECT_EQ(thumbnail.At(252, 48), Color(0)) << "the hidden disc";
}

TEST(Sprites, AJointHangsFromTheNearestPictureOfItsSheet) {
  Stage stage;
  stage.Open("[{image: shapes#flag, at: [-5, 0], children: [{name: arm, children: [image: shapes#disc]}]}]");
  // The arm has no picture, so the disc is placed from the flag. On the sheet their pivots are at
  // 3, 3 and 1, 1, and that offset of 2, 2 is added to the flag's -5, 0.
  EXPECT_EQ(stage["flag/arm/disc"].Position(), Vec3(-3, 2, 0));
}

TEST(Sprites, MistakesAreReportedWithTheirLines) {
  Stage stage;
  stage.Open("- {image: shapes#flog}\n- {image: shapes#flag, material: color/none}\n- {layer: top}");
  EXPECT_THAT(stage.TakeErrors(),
              UnorderedElementsAre(HasSubstr(":1: there is no picture \"shapes#flog\""),
                                   HasSubstr(":2: there is no material"), HasSubstr(":3: ")));
}

TEST(Sprites, ATrackSwapsThemWithinTheSheetAndPutsThemBack) {
  Stage stage;
  stage.Open("[{image: shapes#flag, with: [Motion: {sprite: none disc every 1}]}]");
  // A reference to the live field, so the checks below see each swap. The two keys share one
  // second: the time 0.25 falls into none and 0.75 into disc.
  const Sprite& sprite = stage["flag"].Get<SpriteRenderer>().sprite;
  stage.Run(0.25f);
  EXPECT_FALSE(sprite);
  stage.Run(0.5f);
  EXPECT_EQ(sprite.Name(), "shapes#disc");
  stage["flag"].Hide();
  EXPECT_EQ(sprite.Name(), "shapes#flag");
}

TEST(Sprites, AreDecodedAheadOnlyInARunThatDraws) {
  Stage stage;
  // The only object is inactive, so no drawing can decode its picture; if it is decoded, loading
  // did it.
  stage.Put("scenes/next.yaml", "[{image: shapes#backdrop, active: false}]");
  const auto load = [] {
    Shared<Scenes>().LoadInBackground("next");
    // Loading goes on in the background but is finished by frames, so the loop keeps running them
    // and yields to the other threads in between.
    for (; Shared<Scenes>().IsChanging(); std::this_thread::yield()) App().RunFrame();
  };
  load();
  EXPECT_FALSE(IsDecoded(Sprite::Named("shapes#backdrop")));
  DrawFrame();
  load();
  EXPECT_TRUE(IsDecoded(Sprite::Named("shapes#backdrop")));
}

TEST(Sprites, ThoseOfASceneThatIsLeftAreFreed) {
  Stage stage;
  stage.Open("[image: shapes#flag, image: shapes#disc]");
  Snapshot();
  // Weak pointers, since a strong one held here would itself keep the data alive.
  const std::weak_ptr flag = Sprite::Named("shapes#flag")->texture.Data();
  const std::weak_ptr disc = Sprite::Named("shapes#disc")->texture.Data();
  stage.Put("scenes/next.yaml", "[image: shapes#disc]");
  Shared<Scenes>().Load("next");
  stage.Frames(2);
  Snapshot();
  EXPECT_TRUE(flag.expired());
  EXPECT_FALSE(disc.expired());
}

TEST(Pictures, TheirMemoryGoesBackToTheSystemOnceFreedInARunThatDraws) {
#ifdef __SANITIZE_ADDRESS__
  // The skip must come before any of the counting below.
  GTEST_SKIP() << "AddressSanitizer keeps blocks of its own, which the C library's counts do not see";
#endif
  Stage stage;
  DrawFrame();
  constexpr size_t kMiB = size_t{1024} * 1024;
  const auto allocate = [](size_t size) {
    void* const block = std::malloc(size);
    std::memset(block, 1, size);
    // Tells the compiler that the block is used, or it could drop the allocation together with its
    // free.
    asm volatile("" : : "g"(block) : "memory");
    return block;
  };
  // Freeing a picture of the full screen, as at each scene change, must not teach the C library to keep
  // smaller pictures in the arenas of the threads that decode them, where their pages would stay after them.
  std::free(allocate(16 * kMiB));
  const size_t apart = mallinfo2().hblkhd;
  void* const picture = allocate(2 * kMiB);
  // Mapped blocks are rounded up to whole pages, so the count may grow by more than was asked for.
  EXPECT_GE(mallinfo2().hblkhd, apart + 2 * kMiB);
  std::free(picture);
  EXPECT_EQ(mallinfo2().hblkhd, apart);
}

TEST(Pictures, SurviveAFileAndReportABrokenOne) {
  Stage stage;
  const std::string path = Env().data_folder + "/picture.png";
  const Picture picture{{1, 3}, {255, 0, 10, 255, 128, 64, 0, 128, 0, 0, 0, 0}};
  WritePng(picture, path);
  EXPECT_EQ(ReadPngSize(path), picture.size);
  EXPECT_EQ(ReadPng(path).pixels, picture.pixels);
  // The path leads through a regular file as if it were a folder, so the file cannot be created.
  EXPECT_THROW(WritePng(picture, path + "/below"), SceneError);

  // A PNG's signature and header chunk take 33 bytes, so 40 keep the size readable and cut off the
  // pixels.
  std::filesystem::resize_file(path, 40);
  NewObject("broken").Add<SpriteRenderer>().sprite = Sprite(
      std::make_shared<SpriteInfo>(SpriteInfo{.bounds = Box::Around({9, 9}), .texture = {path, {1, 3}}}));
  // Drawn twice with one error expected: a broken picture is reported once and not in every frame.
  Snapshot();
  Snapshot();
  EXPECT_THAT(stage.TakeErrors(), ElementsAre(HasSubstr(path)));
}

}  // namespace
}  // namespace engine

// What the kit puts on the game's screens, each a row clicked or watched on a canvas of a game whose kit has
// its settings.

#include "compliance/kit_fixture.h"
#include "compliance/widgets/flip_book.h"
#include "compliance/windows/notices.h"
#include "engine/core/commands.h"
#include "engine/core/screen.h"
#include "engine/input/desktop.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "support/engine/gestures.h"

namespace compliance {
namespace {

// The rows find these objects by path, so the names and the nesting matter: dark has to be a
// sibling of watcher for ../dark to lead to it. The panel sits on an overlay canvas and is 300
// wide, which gives the drag row its limit of 150.
constexpr std::string_view kScreen = R"(
- {name: camera, with: [Camera]}
- name: canvas
  with: [Canvas]
  children:
    - {use: AntiButtons, at: [600, 0]}
    - {name: dark, active: false}
    - {name: watcher, with: [ShowIfAddictionBusy: {dark: ../dark}]}
    - name: book
      with:
        - Image
        - AntiLoadingAnimation: {FPS: 5, SpriteFrames: [UI/anti#age8, UI/anti#age12, UI/anti#age16, UI/anti#teal]}
    - name: fix
      with: [Rect: {size: [100, 100]}, AntiUIAutoFix: {horizontalData: {anchorMin: [0, 0], anchorMax: [0, 0]},
                                                       verticalData: {anchorMin: [1, 1], anchorMax: [1, 1]}}]
    - name: terms
      at: [0, -300]
      with: [Label: {rich: true, size: 40, text: "<link=https://example.org/terms>The terms</link> of play"}, LinkOpener]
    - {name: notice, with: [NationalCopyrightShowControl]}
    - {name: sheet, with: [AntiScreen: {target: page}], children: [{name: page, active: false}]}
- name: overlay
  with: [Canvas: {overlay: true}]
  children: [{name: panel, at: [0, 0], with: [Rect: {size: [300, 200]}, Image: {color: [0, 0, 1]}, AntiDragContent]}]
)";

// Unlike the fixture it builds on, this opens a scene full of widgets and does not start the kit's
// own course of windows, so the rows decide what is open.
struct Widgets : KitTest {
  // The template and the language must be in place before the scene opens, and the back end before
  // InitSystem asks it for the settings. Waiting for them matters because buttons such as the age
  // rating show what the settings say.
  void SetUp() override {
    stage.Put("templates/Windows/Plain.yaml", "{name: Plain, active: false, with: [Rect, AntiWindow]}");
    // The age and privacy buttons are for players whose system speaks Chinese.
    Env().language = SystemLanguage::kChineseSimplified;
    stage.Open(std::string(kScreen));
    AntiSetting::Get().UseBackend("lantern-pier", backend.Url());
    Kit().InitSystem();
    ASSERT_TRUE(AwaitNetwork([] { return Kit().settingData != nullptr; }));
    stage.Frames(2);
  }

  // Takes a point on the screen rather than a control, which the link row needs in order to hit
  // one part of a text.
  void ClickAtPoint(Vec2 point) {
    Shared<Input>().Inject(event::MouseMove{point});
    for (const bool down : {true, false}) Shared<Input>().Inject(event::MouseButton{0, down});
    stage.Frames(5);
  }
  void ClickOnObject(std::string_view path) { ClickAtPoint(PressPointOf(stage[path]).value()); }
  void TapEscape() {
    for (const bool down : {true, false}) Shared<Input>().Inject(event::Key{key::kEscape, down});
    stage.Frames(5);
  }
  // Empty when no window is open, since Top dereferences the current window.
  static std::string TopName() { return Windows().CurrentWindow() ? Top().Name() : ""; }
};

TEST_F(Widgets, EachDoesWhatItSaysOnTheGamesScreen) {
  struct Row {
    const char* component;
    std::function<void()> play;
  };
  constexpr std::string_view kButtons = "canvas/AntiButtons/column/";
  // All rows play on the same stage, one after another. A row that opens a window of the kit has
  // to close it again, because the busy row expects to begin with none open. A failed ASSERT ends
  // its own row and lets the next ones run.
  const std::vector<Row> rows{
      {"ContactInformationBtn, AntiMessageBoxWindow",
       [&] {
         ClickOnObject(std::string(kButtons) + "contact");
         ASSERT_TRUE(AntiMessageBoxWindow::IsOpen());
         const AntiMessageBoxWindow& box = Top().Get<AntiMessageBoxWindow>();
         EXPECT_EQ(box.title->text, "联系方式");
         EXPECT_THAT(box.infomation->text, testing::StartsWith("这是本机上的演示后台"));
         TapEscape();
         EXPECT_FALSE(AntiMessageBoxWindow::IsOpen()) << "the back key closes it";
       }},
      {"GameUrlBtn",
       [&] {
         ClickOnObject(std::string(kButtons) + "page");
         // An assertion rather than an expectation, because back() on an empty list is undefined.
         ASSERT_FALSE(Shared<Desktop>().OpenedUrls().empty());
         // The address is made from the back end's, and the language set in SetUp picks the page.
         EXPECT_EQ(Shared<Desktop>().OpenedUrls().back(), backend.Url() + "/game/") << "the Chinese page";
       }},
      {"AntiPrivacyButton",
       [&] {
         ClickOnObject(std::string(kButtons) + "privacy");
         EXPECT_TRUE(AddictionPrivacyWindow::IsOpen());
         Windows().CloseAllWindows();
       }},
      {"AgeTipButton",
       [&] {
         const Object& age = stage[std::string(kButtons) + "age"];
         EXPECT_EQ(age.Get<Image>().sprite.Name(), "UI/anti#age8") << "the rating of the settings";
         ClickOnObject(std::string(kButtons) + "age");
         EXPECT_EQ(TopName(), "AgeTipWindow");
         Windows().CloseAllWindows();
       }},
      {"ShowIfAddictionBusy",
       [&] {
         EXPECT_FALSE(stage["canvas/dark"].IsActive());
         AntiMessageBoxWindow::Open({std::string("a"), std::string("b")});
         // The watcher looks once per update, so a frame has to pass after a window opens or
         // closes before dark follows.
         stage.Frames();
         EXPECT_TRUE(stage["canvas/dark"].IsActive()) << "while a window of the kit is open";
         Windows().CloseAllWindows();
         stage.Frames();
         EXPECT_FALSE(stage["canvas/dark"].IsActive());
       }},
      {"AntiLoadingAnimation",
       [&] {
         AntiLoadingAnimation& book = stage["canvas/book"].Get<AntiLoadingAnimation>();
         const Image& image = stage["canvas/book"].Get<Image>();
         EXPECT_FALSE(book.IsPlaying) << "it waits unless it plays of itself";
         book.Stop();
         book.Play();
         std::vector<std::string> shown;
         // At 5 pictures a second the four take 0.8 s, and 60 frames are one second, so the book
         // has time to finish. A picture is noted when it differs from the last one noted, so a
         // book that began again would add a fifth entry.
         for (int frame = 0; frame < 60; ++frame) {
           stage.Frames();
           if (shown.empty() || shown.back() != image.sprite.Name()) shown.push_back(image.sprite.Name());
         }
         EXPECT_THAT(shown,
                     testing::ElementsAre("UI/anti#age8", "UI/anti#age12", "UI/anti#age16", "UI/anti#teal"));
         EXPECT_FALSE(book.IsPlaying) << "without Loop it stops on the last";
         book.Rewind();
         EXPECT_EQ(image.sprite.Name(), "UI/anti#age8");
         EXPECT_TRUE(book.IsPlaying);
         // A picture lasts 0.2 s, so by now the second one is showing, and the check below proves
         // that Stop goes back to the first.
         stage.Run(0.25f);
         book.Stop();
         EXPECT_EQ(image.sprite.Name(), "UI/anti#age8");
         EXPECT_FALSE(book.IsPlaying);
       }},
      {"AntiUIAutoFix",
       [&] {
         // The upright screen must take verticalData, anchored at 1, and the wide one
         // horizontalData, anchored at 0.
         for (const auto& [size, corner] :
              {std::pair{Size(1080, 1920), Vec2(1)}, std::pair{Size(1920, 1080), Vec2(0)}}) {
           Shared<Screen>().size = size;
           // Changing the size does not by itself reach the widget here; the command makes it fit
           // itself again at once, without a frame.
           RunDeveloperCommand("UpdateSize");
           EXPECT_EQ(stage["canvas/fix"].Get<Rect>().anchor->min, corner) << size.x << " by " << size.y;
         }
       }},
      {"AntiDragContent",
       [&] {
         Object& panel = stage["overlay/panel"];
         // Positions are of the panel's middle, so the drag is checked as a difference from where
         // it started.
         const float x = panel.Position().x;
         const Vec2 from = PressPointOf(panel).value();
         Drag(stage, from, from + Vec2(200, 0));
         EXPECT_NEAR(panel.Position().x, x + 200, 2) << "it follows the pointer";
         // Letting go near x 20 leaves the middle left of 150, which is half the panel's width, so
         // part of it is off the screen. Sliding back ends at 150, where the left edge meets the
         // screen's.
         Drag(stage, PressPointOf(panel).value(), Vec2(20, from.y));
         EXPECT_LT(panel.Position().x, 150) << "taken up again at once, and let go half off the screen";
         stage.Run(0.3f);
         EXPECT_NEAR(panel.Position().x, 150, 1) << "it slides back until it is all on it";
       }},
      {"LinkOpener",
       [&] {
         const Object& terms = stage["canvas/terms"];
         const Box text = terms.Get<Label>().TextBox();
         // 30 units in from the left edge and half way up falls on the words of the link; the end
         // of the text is not part of it.
         ClickAtPoint(LocalToScreen(terms, Vec2(text.min.x + 30, (text.min.y + text.max.y) / 2)));
         ASSERT_FALSE(Shared<Desktop>().OpenedUrls().empty());
         EXPECT_EQ(Shared<Desktop>().OpenedUrls().back(), "https://example.org/terms");
       }},
      {"AntiWindow",
       [&] {
         // The template of this name was stored in SetUp. The window has no class of its own, so
         // it is opened and asked after by name.
         Windows().RegisterWindow({"Plain", "Plain"});
         Windows().OpenWindow("Plain");
         stage.Frames();
         EXPECT_EQ(TopName(), "Plain");
         EXPECT_TRUE(stage["canvas/dark"].IsActive()) << "the kit is busy with it";
         TapEscape();
         EXPECT_FALSE(Windows().IsWindowShow("Plain")) << "the back key closes a window of the kit";
         EXPECT_FALSE(stage["canvas/dark"].IsActive());
       }},
      {"AntiScreen",
       [&] {
         // Called by name, as a button in a scene would call it.
         stage["canvas/sheet"].Call("OpenScreen");
         EXPECT_TRUE(stage["canvas/sheet/page"].IsActive());
         stage["canvas/sheet"].Call("CloseScreen");
         EXPECT_FALSE(stage["canvas/sheet/page"].IsActive());
       }},
      {"NationalCopyrightShowControl",
       [&] { EXPECT_FALSE(stage["canvas/notice"].IsActive()) << "no build is made for the authorities"; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.component);
    row.play();
  }
}

}  // namespace
}  // namespace compliance

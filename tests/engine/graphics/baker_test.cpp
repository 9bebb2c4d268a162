/*
 * Runs the baker program on small SVG files and checks the pictures and the complaints that come
 * out. Write puts a body into the stage's data folder, Bake runs the program there as a separate
 * process, and ColorOf reads a baked picture back. ColorOf has something to read only after a Bake
 * that returned an empty string.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/graphics/picture.h"
#include "support/engine/stage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class Baker : public testing::Test {
 protected:
  void Write(const std::string& name, std::string_view body) {
    fs::create_directories((folder_ / name).parent_path());
    std::ofstream(folder_ / name) << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 8 8'>\n"
                                  << body << "</svg>";
  }

  /// Bakes props/sheet.svg, and gives the complaint if that fails.
  std::string Bake() {
    // The program is expected beside the test's own executable, wherever the test is started from.
    // Going into the folder first keeps the paths in its complaints relative.
    const fs::path baker = fs::read_symlink("/proc/self/exe").replace_filename("baker");
    const std::string command =
        fmt::format("cd '{}' && '{}' props/sheet.svg baked sheet 2> said", folder_.string(), baker.string());
    if (std::system(command.c_str()) == 0) return "";
    std::string said;
    std::getline(std::ifstream(folder_ / "said"), said);
    return said.empty() ? "failed" : said;
  }

  Color ColorOf(const std::string& id) {
    return ReadPng(folder_ / "baked/sheet.sprites" / (id + ".png")).At(0, 0);
  }

  testing_support::Stage stage_;
  // Members are built in the order of declaration, so the stage exists before its data folder is
  // read.
  fs::path folder_ = Env().data_folder;
};

TEST_F(Baker, FollowsTheKitAndKeepsItsIdsApart) {
  // The text holds a bracket followed by a quote, which would end a plain raw string, hence the
  // svg delimiter. Both files define "paint": the lent tile must take the kit's and the own one
  // the sheet's blue.
  Write("props/sheet.svg", R"svg(<linearGradient id="paint"><stop stop-color="blue"/></linearGradient>
    <g id="own"><rect width="4" height="4" fill="url('#paint')"/></g>
    <g id="lent"><use href="kit.svg#tile"/></g>)svg");
  for (const auto& [paint, color] : {std::pair("red", Color(1, 0, 0, 1)), {"lime", Color(0, 1, 0, 1)}}) {
    // Only the kit changes between the rounds, so the second bake must notice it although the
    // sheet is the same.
    Write("kit.svg",
          fmt::format(R"svg(<defs><linearGradient id="paint"><stop stop-color="{}"/></linearGradient>
      <rect id="tile" width="4" height="4" fill="url('#paint')"/></defs>)svg",
                      paint));
    ASSERT_EQ(Bake(), "");
    EXPECT_EQ(ColorOf("lent"), color);
    EXPECT_EQ(ColorOf("own"), Color(0, 0, 1, 1));
  }
}

TEST_F(Baker, NamesTheLineOfEachMistake) {
  // The kit exists but is empty, so a reference into it fails for want of the id and not of the
  // file.
  Write("kit.svg", "");
  for (const auto& [body, complaint] : {
           std::pair("<g id='a'><rect></g>", "mismatch"),
           {"<rect width='4' height='4'/>", "belongs to no sprite"},
           {"<g id='a'/><g id='a'/>", "a second \"a\""},
           {"<g id='a' fill='url(#b)'/>", "no \"b\" in sheet.svg"},
           {"<use id='a' href='kit.svg#b'/>", "no \"b\" in kit.svg"},
           {"<g id='a' data-pivot='4'/>", "expected 2 numbers"},
           {"<rect id='a' x='9' width='4' height='4'/>", "no ink"},
       }) {
    Write("props/sheet.svg", body);
    EXPECT_THAT(Bake(),
                testing::AllOf(testing::StartsWith("props/sheet.svg:2: "), testing::HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace engine

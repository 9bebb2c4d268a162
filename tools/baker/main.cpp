// Cuts SVG sheets into sprites. docs/engine/graphics.md describes what it reads.

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

#include "canvas.h"
#include "sheet.h"

namespace baker {
namespace {

namespace fs = std::filesystem;

constexpr int kThumbnailWidth = 384;
/// Anything larger is scenery, which does not turn.
constexpr int kLargestProp = 700;

/// A clear margin keeps the edges of a turning prop smooth, but would show as a seam between two pieces that
/// are meant to meet.
int MarginFor(const Group& group, const Canvas& canvas, Area ink) {
  return !group.slice && std::max(ink.Width(), ink.Height()) <= kLargestProp && !canvas.IsOpaque(ink);
}

/// The group's line in the index, where y points up.
std::string Describe(const Sheet& sheet, const Group& group, Area ink, int margin) {
  const double left = sheet.corner[0] + ink.left;
  const double bottom = sheet.corner[1] + ink.bottom;
  const auto [x, y] = group.pivot.value_or(Point{left + ink.Width() / 2.0, bottom - ink.Height() / 2.0});
  const auto slice = group.slice.value_or(std::array<double, 4>{});
  return fmt::format(
      "\"{}\": {{size: [{}, {}], corner: [{}, {}], place: [{}, {}], slice_min: [{}, {}], slice_max: [{}, "
      "{}], "
      "margin: {}}}\n",
      group.id, ink.Width(), ink.Height(), left - x, y - bottom, x - sheet.origin[0], sheet.origin[1] - y,
      slice[0], slice[3], slice[2], slice[1], margin);
}

void WriteWhole(const Sheet& sheet, int width, const fs::path& file) {
  Canvas canvas(sheet.as_drawn, width, std::max(1, sheet.height * width / sheet.width));
  canvas.DrawAll();
  canvas.WritePng(canvas.Whole(), file);
}

void WriteText(const fs::path& file, const std::string& text) {
  if (!(std::ofstream(file) << text << std::flush))
    throw std::runtime_error(file.string() + ": cannot be written");
}

std::string ForDepfile(const fs::path& file) {
  std::string escaped;
  for (const char letter : file.string()) escaped += letter == ' ' ? "\\ " : std::string(1, letter);
  return escaped;
}

/// Says what a sheet's sprites are made from, and by what. Most changes to the kit leave it as it is.
std::string Fingerprint(const Sheet& sheet, const fs::path& baker) {
  std::error_code unknown;
  return fmt::format("# {:x} {}", std::hash<std::string>()(sheet.as_drawn),
                     fs::last_write_time(baker, unknown).time_since_epoch().count());
}

/// Gives the lines of the index.
std::string CutSprites(const Sheet& sheet, const fs::path& file, const fs::path& folder) {
  Canvas canvas(sheet.all_shown, sheet.width, sheet.height);
  std::string index;
  for (const Group& group : sheet.groups) {
    const Area ink = canvas.DrawOnly(group.id);
    if (ink.IsEmpty()) {
      throw std::runtime_error(
          fmt::format("{}:{}: \"{}\" has no ink within the viewBox", file.string(), group.line, group.id));
    }
    const int margin = MarginFor(group, canvas, ink);
    canvas.WritePng(ink.Grown(margin), folder / (group.id + ".png"));
    index += Describe(sheet, group, ink, margin);
  }
  return index;
}

void Bake(const fs::path& baker, const fs::path& file, const fs::path& art_folder, const std::string& name) {
  const Sheet sheet = ReadSheet(file);
  const fs::path folder = art_folder / (name + ".sprites");
  const fs::path index = folder / "index.yaml";
  const std::string fingerprint = Fingerprint(sheet, baker);

  std::string first_line;
  std::getline(std::ifstream(index), first_line);
  if (first_line != fingerprint) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    if (!sheet.thumbnail.empty()) {
      const fs::path thumbnail = art_folder / (sheet.thumbnail + ".png");
      fs::create_directories(thumbnail.parent_path());
      WriteWhole(sheet, kThumbnailWidth, thumbnail);
    }
    // The index comes last: it is the proof that the rest is there.
    WriteText(index, fingerprint + '\n' + CutSprites(sheet, file, folder));
  }
  fs::last_write_time(index, fs::file_time_type::clock::now());
  WriteText(folder / "sources.d",
            fmt::format("{}: {} {}\n", ForDepfile(index), ForDepfile(file), ForDepfile(sheet.kit)));
}

int Run(const std::vector<std::string>& arguments) {
  if (arguments.size() != 4) {
    fmt::print(stderr, "usage: baker SHEET.svg ART_FOLDER NAME\n       baker --preview SHEET.svg OUT.png\n");
    return 2;
  }
  if (arguments[1] == "--preview") {
    const Sheet sheet = ReadSheet(arguments[2]);
    WriteWhole(sheet, sheet.width, arguments[3]);
  } else {
    Bake(arguments[0], arguments[1], arguments[2], arguments[3]);
  }
  return 0;
}

}  // namespace
}  // namespace baker

int main(int count, char** arguments) {
  try {
    return baker::Run({arguments, arguments + count});
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

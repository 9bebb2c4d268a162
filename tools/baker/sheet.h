#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace baker {

using Point = std::array<double, 2>;

/// A top-level group, which becomes a sprite. Lengths are the sheet's pixels, y down.
struct Group {
  std::string id;
  std::optional<Point> pivot;
  /// Left, top, right, bottom.
  std::optional<std::array<double, 4>> slice;
  int line = 0;
};

/// An SVG file of sprites, checked, and with what it takes from the kit copied in.
struct Sheet {
  /// The top left corner and the size of its viewBox.
  Point corner{};
  int width = 0;
  int height = 0;
  Point origin{};
  /// The name of the small picture that is made of it, if any.
  std::string thumbnail;
  std::vector<Group> groups;
  /// The document as it was drawn, and with every group shown.
  std::string as_drawn;
  std::string all_shown;
  /// Empty if it takes nothing from there.
  std::filesystem::path kit;
};

/// Throws a runtime_error that reads "file:line: what is wrong". The kit is the nearest kit.svg, beside the
/// sheet or in a folder above it.
Sheet ReadSheet(const std::filesystem::path& file);

}  // namespace baker

/*
 * Turns an SVG file of sprites into a Sheet, or throws an error that says what is wrong with it.
 * ReadSheet parses the file into a Document, which indexes its ids, and reads the viewBox, the
 * data attributes and the top-level groups from that. A Linker then resolves the references and
 * copies parts of kit.svg into the same tree. Both texts of the Sheet are saved from this one tree
 * as it changes, so the steps must keep their order.
 */
#include "sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

namespace baker {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kKitFile = "kit.svg";
/// Keeps the kit's ids apart from the sheet's own.
constexpr std::string_view kKitPrefix = "kit.";

template <class Visit>
void Walk(pugi::xml_node element, Visit&& visit) {
  visit(element);
  for (pugi::xml_node child : element.children()) Walk(child, visit);
}

/// Replaces each "file#id" that an element refers to with what `change` makes of it.
template <class Change>
void ChangeReferences(pugi::xml_node element, Change&& change) {
  for (pugi::xml_attribute attribute : element.attributes()) {
    std::string value = attribute.value();
    if (std::string_view(attribute.name()).ends_with("href")) value = change(value);
    // Takes each url(...) in turn, quoted or not. In url('kit.svg#glow') the reference starts at 5
    // and is 12 long, so the quotes and the bracket stay in place.
    for (size_t at = 0; (at = value.find("url(", at)) != std::string::npos;) {
      // If nothing follows the bracket, the search gives npos, at which replace would throw; the
      // cap turns that into the end of the text.
      at = std::min(value.find_first_not_of("'\"", at + 4), value.size());
      const size_t length = value.find_first_of("'\")", at) - at;
      value.replace(at, length, change(value.substr(at, length)));
    }
    attribute.set_value(value.c_str());
  }
}

// A parsed file with its bytes and an index of its ids. Nodes are handles into the tree, so Linker
// and ReadSheet can change it through Root() although they hold the Document as const.
class Document {
 public:
  explicit Document(const fs::path& file) : file_(file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    text_.assign(std::istreambuf_iterator<char>(stream), {});
    // load_buffer parses a copy of its own, so text_ keeps the bytes into which the offsets count.
    const pugi::xml_parse_result parsed = xml_.load_buffer(text_.data(), text_.size());
    if (!parsed) Fail(parsed.offset, parsed.description());
    Walk(Root(), [&](pugi::xml_node element) {
      const std::string id = element.attribute("id").value();
      if (!id.empty() && !ids_.emplace(id, element).second) Fail(element, "a second \"" + id + '"');
    });
  }

  pugi::xml_node Root() const { return xml_.document_element(); }

  /// The element with an id, which `user` refers to.
  pugi::xml_node Find(const std::string& id, const Document& users_document, pugi::xml_node user) const {
    const auto found = ids_.find(id);
    if (found != ids_.end()) return found->second;
    // The error points at the reference in the user's file, while its text names the file that was
    // searched.
    users_document.Fail(user, fmt::format("there is no \"{}\" in {}", id, file_.filename().string()));
  }

  template <size_t kCount>
  std::optional<std::array<double, kCount>> Numbers(pugi::xml_node element, const char* name) const {
    if (!element.attribute(name)) return std::nullopt;
    std::string text = element.attribute(name).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<double, kCount> numbers{};
    for (double& number : numbers) stream >> number;
    // Too few numbers leave the stream failed, and too many let the extra read succeed. Where two
    // are expected, "8,4" passes, but "8" and "8,4,2" do not.
    if (!stream || stream >> text) Fail(element, fmt::format("{}: expected {} numbers", name, kCount));
    return numbers;
  }

  int LineAt(std::ptrdiff_t offset) const {
    return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + std::max(offset, {}), '\n'));
  }
  [[noreturn]] void Fail(std::ptrdiff_t offset, std::string_view what) const {
    throw std::runtime_error(fmt::format("{}:{}: {}", file_.string(), LineAt(offset), what));
  }
  [[noreturn]] void Fail(pugi::xml_node at, std::string_view what) const { Fail(at.offset_debug(), what); }

  std::string Text() const {
    std::ostringstream text;
    xml_.save(text, "", pugi::format_raw);
    return std::move(text).str();
  }

 private:
  fs::path file_;
  std::string text_;
  pugi::xml_document xml_;
  std::map<std::string, pugi::xml_node> ids_;
};

fs::path FindKit(const fs::path& sheet) {
  // The path is made absolute so that the climb can reach the root. For /art/town/pier.svg it
  // tries /art/town, /art and /, and stops there because / has no relative part.
  for (fs::path folder = fs::absolute(sheet); folder.has_relative_path();) {
    folder = folder.parent_path();
    if (fs::exists(folder / kKitFile)) return folder / kKitFile;
  }
  throw std::runtime_error(fmt::format("{}: there is no {}", sheet.string(), kKitFile));
}

/// Checks every reference of a sheet, and copies in the parts of the kit that it uses.
class Linker {
 public:
  Linker(const Document& sheet, const fs::path& file) : sheet_(sheet), file_(file) {}

  /// Gives the path of the kit, if that was needed.
  fs::path Link() {
    Walk(sheet_.Root(), [&](pugi::xml_node element) {
      ChangeReferences(element, [&](const std::string& reference) { return Resolve(reference, element); });
    });
    // Added after the walk, because the copies refer to ids such as "kit.lamp", which the sheet's
    // index does not have: Resolve would fail on them.
    pugi::xml_node defs = sheet_.Root().prepend_child("defs");
    for (const pugi::xml_node part : borrowed_.children()) defs.append_copy(part);
    return kit_ ? FindKit(file_) : fs::path();
  }

 private:
  std::string Resolve(const std::string& reference, pugi::xml_node user) {
    const size_t hash = reference.find('#');
    if (hash == 0) {
      sheet_.Find(reference.substr(1), sheet_, user);
      return reference;
    }
    // Only the file's name counts, so "../kit.svg#lamp" also means the nearest kit. The npos test
    // comes first because a bare "kit.svg" would otherwise pass and be looked up as an id.
    if (hash == std::string::npos || fs::path(reference.substr(0, hash)).filename() != kKitFile) {
      sheet_.Fail(user, fmt::format("\"{}\" is neither in this sheet nor in {}", reference, kKitFile));
    }
    // The kit is read at the first reference to it, so a sheet that takes nothing from it needs
    // none.
    if (!kit_) kit_.emplace(FindKit(file_));
    return Borrow(kit_->Find(reference.substr(hash + 1), sheet_, user));
  }

  // Copies a part of the kit once, along with whatever it refers to, and gives the new reference.
  // If "lamp" uses "#glow", the copies become "kit.lamp" and "kit.glow", side by side in
  // borrowed_.
  std::string Borrow(pugi::xml_node original) {
    const std::string id = std::string(kKitPrefix) + original.attribute("id").value();
    // The id is recorded before the part's own references are followed, so parts that refer to
    // each other do not recurse for ever.
    if (!borrowed_ids_.insert(id).second) return '#' + id;
    pugi::xml_node copy = borrowed_.append_copy(original);
    copy.remove_attribute("display");
    Walk(copy, [&](pugi::xml_node element) {
      element.remove_attribute("id");
      ChangeReferences(element, [&](const std::string& reference) {
        // Errors are placed at the original, since the copy has no position in the kit's text.
        return Borrow(kit_->Find(reference.substr(reference.find('#') + 1), *kit_, original));
      });
    });
    // Set after the walk, which strips the id from the copy itself as well as from everything
    // inside it.
    copy.append_attribute("id") = id.c_str();
    return '#' + id;
  }

  const Document& sheet_;
  fs::path file_;
  std::optional<Document> kit_;
  pugi::xml_document borrowed_;
  std::set<std::string> borrowed_ids_;
};

std::vector<Group> ReadGroups(const Document& document) {
  static const std::set<std::string_view> kShapes{"circle",   "ellipse", "g",   "line", "path", "polygon",
                                                  "polyline", "rect",    "svg", "text", "use"};
  std::vector<Group> groups;
  for (const pugi::xml_node element : document.Root().children()) {
    // Other children, such as defs or a title, are passed over, while a shape without an id is an
    // error.
    if (!kShapes.contains(element.name())) continue;
    const std::string id = element.attribute("id").value();
    if (id.empty()) document.Fail(element, "this belongs to no sprite: put it in a group with an id");
    if (id.find_first_of("/#\" ") != std::string::npos)
      document.Fail(element, "this id cannot name a sprite");
    groups.push_back({id, document.Numbers<2>(element, "data-pivot"),
                      document.Numbers<4>(element, "data-slice"), document.LineAt(element.offset_debug())});
  }
  return groups;
}

}  // namespace

Sheet ReadSheet(const fs::path& file) {
  const Document document(file);
  pugi::xml_node root = document.Root();
  const auto view = document.Numbers<4>(root, "viewBox");
  // A side below 1 would become 0 when it is cut to a whole number.
  if (!view || (*view)[2] < 1 || (*view)[3] < 1) document.Fail(root, "a sheet needs a viewBox");
  const auto [left, top, width, height] = *view;

  Sheet sheet{
      .corner = {left, top},
      .width = static_cast<int>(width),
      .height = static_cast<int>(height),
      .origin = document.Numbers<2>(root, "data-origin").value_or(Point{left + width / 2, top + height / 2}),
      .thumbnail = root.attribute("data-thumbnail").value(),
      .groups = ReadGroups(document)};
  if (sheet.thumbnail.starts_with('/') || sheet.thumbnail.find("..") != std::string::npos) {
    document.Fail(root, "data-thumbnail: expected a sprite's name");
  }

  sheet.kit = Linker(document, file).Link();
  root.remove_attribute("width");
  root.remove_attribute("height");
  // Saved before the loop below takes "display" off the top-level elements of the same tree.
  sheet.as_drawn = document.Text();
  for (pugi::xml_node element : root.children()) element.remove_attribute("display");
  sheet.all_shown = document.Text();
  return sheet;
}

}  // namespace baker

/*
 * Reads scene data into fields through type-erased pointers, copies and relinks those fields, and
 * parses the plain values. A FieldList holds the addresses of a record's members, so it is usable
 * only while that record stays where it is. Read finds fields by name, whereas Assign pairs them
 * by position.
 */
#include "engine/core/fields.h"

#include <algorithm>
#include <charconv>

namespace engine {

// TakeName also cuts the name off `names`, so the next call from Add finds the next member's name
// at the front.
void FieldList::Append(std::string_view& names, void* value, const FieldType& type) {
  if (fields_.empty()) fields_.reserve(8);
  fields_.push_back({detail::TakeName(names), value, &type});
}

namespace {

/// A key belongs to the template that wrote it, even where its value is an argument.
[[noreturn]] void FailAtKey(const Node& entry, std::string what) {
  Fault fault = entry.FaultHere(what);
  // A bad key in t.yaml:12 whose value was passed in at s.yaml:40 is reported at t.yaml:12, with
  // "used at s.yaml:40" after it.
  if (entry.through_at != 0) {
    fault = {std::string(entry.through_in), entry.through_at, std::move(what),
             fmt::format("used at {}:{}", fault.file, fault.line)};
  }
  throw DataError(std::move(fault));
}

}  // namespace

void FieldList::Read(const Node& map, Reader& reader, std::string_view owner) const {
  for (const Node& entry : map.Map()) {
    reader.Try(entry, [&] {
      const auto field = std::ranges::find(fields_, entry.key, &Field::name);
      if (field == fields_.end()) FailAtKey(entry, fmt::format("{} has no field \"{}\"", owner, entry.key));
      field->type->read(field->value, entry, reader);
    });
  }
}

void FieldList::Assign(const FieldList& from) const {
  // Nothing checks the pairing: `from` must list the same types in the same order, or the casts in
  // `assign` would read the wrong type.
  for (size_t i = 0; i < fields_.size(); ++i)
    fields_[i].type->assign(fields_[i].value, from.fields_[i].value);
}

void FieldList::Relink(const CopyMap& map) const {
  for (const Field& field : fields_) field.type->relink(field.value, map);
}

std::string FieldList::Describe() const {
  std::string text;
  for (const Field& field : fields_) {
    text += fmt::format("{}{}: {}", text.empty() ? "" : ", ", field.name, field.type->name());
  }
  return text;
}

namespace detail {
namespace {

template <class Vector>
void ReadVector(Vector& vector, const Node& node, size_t fewest) {
  typename Vector::value_type number;
  if (node.IsText()) {
    ReadPlain(number, node);
    // One number fills the whole vector: 2 becomes (2, 2, 2).
    vector = Vector(number);
    return;
  }
  const size_t count = node.List().size();
  if (count < fewest || std::cmp_greater(count, Vector::length())) {
    node.Fail("{}: expected {} numbers, found {}", node.key, Vector::length(), count);
  }
  // Components past the end of the list keep their values: [4, 5] read into (1, 2, 3) gives (4, 5,
  // 3).
  for (size_t i = 0; i < count; ++i) ReadPlain(vector[static_cast<int>(i)], node.items[i]);
}

Color ReadHexColor(const Node& node) {
  const std::string& text = node.Text();
  const char* const end = text.data() + text.size();
  unsigned bits = 0;
  // The length is tested first, so that reading from the second character is valid. Parsing stops
  // at the first character that is no hex digit, so "#ff00zz" does not reach `end` and fails.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    node.Fail("expected a colour like \"#ffb454\", found \"{}\"", text);
  }
  // Six digits carry no alpha, so an opaque one is added: "#ffb454" becomes 0xffb454ff, then 255,
  // 180, 84 and 255 before the division.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  return Color(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.f;
}

}  // namespace

void ReadPlain(bool& value, const Node& node) { value = node.Bool(); }
void ReadPlain(int& value, const Node& node) { value = node.Int(); }
void ReadPlain(float& value, const Node& node) { value = node.Float(); }
void ReadPlain(std::string& value, const Node& node) { value = node.Text(); }
void ReadPlain(Vec2& value, const Node& node) { ReadVector(value, node, 2); }
void ReadPlain(Vec3& value, const Node& node) { ReadVector(value, node, 2); }
void ReadPlain(Size& value, const Node& node) { ReadVector(value, node, 2); }

void ReadPlain(Color& value, const Node& node) {
  // Starting from white gives [r, g, b] an alpha of 1 instead of the old colour's.
  value = node.IsText() ? ReadHexColor(node) : kWhite;
  if (!node.IsText()) ReadVector(value, node, 3);
}

int ReadEnumerator(std::span<const std::string> names, const Node& node) {
  const auto found = std::ranges::find(names, node.Text());
  // Gaps in the enumeration have empty names, so an empty text would match one.
  if (found == names.end() || found->empty()) {
    node.Fail("expected one of {}, found \"{}\"", ListEnumerators(names), node.text);
  }
  // The position is the enumerator's value, because EnumNames lists the values from 0 without
  // skipping gaps.
  return static_cast<int>(found - names.begin());
}

std::string ListEnumerators(std::span<const std::string> names) {
  std::string text;
  for (const std::string& name : names) {
    if (!name.empty()) text += (text.empty() ? "" : "|") + name;
  }
  return text;
}

}  // namespace detail
}  // namespace engine

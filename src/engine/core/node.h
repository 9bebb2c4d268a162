#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/error.h"

namespace engine {

/// Something wrong in a data file, and where.
struct Fault {
  std::string file;
  int line = 0;
  std::string what;
  /// Another place that it concerns: one use of the template that it is in, or the template that an
  /// argument went through. Faults that differ only here are the same fault.
  std::string also;

  /// "file:line: what (also)"
  std::string ToString() const;
  auto operator<=>(const Fault& other) const {
    return std::tie(file, line, what) <=> std::tie(other.file, other.line, other.what);
  }
  bool operator==(const Fault& other) const {
    return std::tie(file, line, what) == std::tie(other.file, other.line, other.what);
  }
};

/// Carries a Fault out of the code that found it.
struct DataError : SceneError {
  explicit DataError(Fault found) : SceneError("{}", found.ToString()), fault(std::move(found)) {}
  Fault fault;
};

/// A value in a YAML file. The accessors throw a DataError when it is not what they expect.
struct Node {
  enum class Kind : char { kEmpty, kText, kList, kMap };

  Kind kind = Kind::kEmpty;
  bool quoted = false;
  int line = 0;
  std::string_view file;
  /// Its name, when it is an entry of a map.
  std::string key;
  std::string text;
  /// The entries of a list or a map, in file order.
  std::vector<Node> items;
  /// A template's argument remembers the object that it was written on: its links start from there.
  class Object* written_on = nullptr;
  /// What came from a template file remembers where that template was used.
  std::string_view used_in;
  int used_at = 0;
  /// An argument remembers the place in the template that it was put in.
  std::string_view through_in;
  int through_at = 0;

  bool IsEmpty() const { return kind == Kind::kEmpty; }
  bool IsText() const { return kind == Kind::kText; }
  bool IsList() const { return kind == Kind::kList; }
  bool IsMap() const { return kind == Kind::kMap; }

  const std::string& Text() const;
  bool Bool() const;
  int Int() const;
  float Float() const;
  /// An empty value counts as an empty list or map.
  const std::vector<Node>& List() const;
  const std::vector<Node>& Map() const;

  /// The map's entry of that name, or null.
  const Node* Find(std::string_view name) const;
  const Node& operator[](std::string_view name) const;

  /// At its own line, saying where its template was used, or which template it went through.
  Fault FaultHere(std::string what) const;

  template <class... Args>
  [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
    throw DataError(FaultHere(fmt::vformat(format, fmt::make_format_args(args...))));
  }
};

/// Throws a DataError on broken YAML. The nodes refer to `file`, which must outlive them.
Node ParseYaml(std::string_view text, std::string_view file);

}  // namespace engine

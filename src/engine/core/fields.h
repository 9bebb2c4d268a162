#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/names.h"
#include "engine/core/reader.h"
#include "engine/core/ref.h"

/// Names the members that scene files may set and that copies keep. Works in components and plain records.
#define FIELDS(...) \
  void ListFields(::engine::FieldList& field_list) { field_list.Add(#__VA_ARGS__, __VA_ARGS__); }

/// The same, on top of the fields of `Base`.
#define MORE_FIELDS(Base, ...)                       \
  void ListFields(::engine::FieldList& field_list) { \
    Base::ListFields(field_list);                    \
    field_list.Add(#__VA_ARGS__, __VA_ARGS__);       \
  }

namespace engine {

/// Teaches scene files a type of value. A specialisation has
///
///     static std::string Name();                              // for `pier-dev components`
///     static void Read(T& value, const Node&, Reader&);       // fails with Node::Fail
///     static void Relink(T& value, const CopyMap&);           // only if it holds links
template <class T>
struct FieldCodec;

/// Says which part of a copy stands for which part of its original.
class CopyMap {
 public:
  /// The counterpart in the copy; `original` itself when it lies outside of what was copied.
  virtual Referent* Counterpart(Referent* original) const = 0;

 protected:
  ~CopyMap() = default;
};

/// Reads a value. An empty node leaves it as it is.
template <class T>
void ReadValue(T& value, const Node& node, Reader& reader) {
  if (!node.IsEmpty()) FieldCodec<T>::Read(value, node, reader);
}

/// Points the links within a value at their counterparts in a copy.
template <class T>
void RelinkValue(T& value, const CopyMap& map) {
  if constexpr (requires { FieldCodec<T>::Relink(value, map); }) FieldCodec<T>::Relink(value, map);
}

/// A FieldCodec with its type erased.
struct FieldType {
  std::string (*name)();
  void (*read)(void* value, const Node&, Reader&);
  void (*assign)(void* value, const void* from);
  void (*relink)(void* value, const CopyMap&);
};

template <class T>
inline constexpr FieldType kFieldType{
    &FieldCodec<T>::Name,
    [](void* value, const Node& node, Reader& reader) { ReadValue(*static_cast<T*>(value), node, reader); },
    [](void* value, const void* from) { *static_cast<T*>(value) = *static_cast<const T*>(from); },
    [](void* value, const CopyMap& map) { RelinkValue(*static_cast<T*>(value), map); }};

struct Field {
  std::string_view name;
  void* value;
  const FieldType* type;
};

/// The fields of one component or record.
class FieldList {
 public:
  template <class... T>
  void Add(std::string_view names, T&... values) {
    (Append(names, &values, kFieldType<T>), ...);
  }

  /// The field of that name, if there is one and it is a T.
  template <class T>
  T* Find(std::string_view name) const {
    for (const Field& field : fields_) {
      if (field.name == name && field.type == &kFieldType<T>) return static_cast<T*>(field.value);
    }
    return nullptr;
  }

  /// Sets the fields that a map names. `owner` is for messages.
  void Read(const Node& map, Reader& reader, std::string_view owner) const;
  /// Takes the values of another list of the same shape.
  void Assign(const FieldList& from) const;
  void Relink(const CopyMap& map) const;
  /// "name: type, name: type"
  std::string Describe() const;

 private:
  void Append(std::string_view& names, void* value, const FieldType& type);

  std::vector<Field> fields_;
};

namespace detail {

void ReadPlain(bool& value, const Node& node);
void ReadPlain(int& value, const Node& node);
void ReadPlain(float& value, const Node& node);
void ReadPlain(std::string& value, const Node& node);
/// [x, y], or one number for both.
void ReadPlain(Vec2& value, const Node& node);
/// [x, y, z]; [x, y], which keeps z; or one number for all three.
void ReadPlain(Vec3& value, const Node& node);
void ReadPlain(Size& value, const Node& node);
/// "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a].
void ReadPlain(Color& value, const Node& node);

int ReadEnumerator(std::span<const std::string> names, const Node& node);
std::string ListEnumerators(std::span<const std::string> names);

template <class T>
inline constexpr const char* kPlainName = nullptr;
template <>
inline constexpr const char* kPlainName<bool> = "bool";
template <>
inline constexpr const char* kPlainName<int> = "int";
template <>
inline constexpr const char* kPlainName<float> = "number";
template <>
inline constexpr const char* kPlainName<std::string> = "text";
template <>
inline constexpr const char* kPlainName<Vec2> = "xy";
template <>
inline constexpr const char* kPlainName<Vec3> = "xyz";
template <>
inline constexpr const char* kPlainName<Size> = "int pair";
template <>
inline constexpr const char* kPlainName<Color> = "color";

}  // namespace detail

template <class T>
requires(detail::kPlainName<T> != nullptr) struct FieldCodec<T> {
  static std::string Name() { return detail::kPlainName<T>; }
  static void Read(T& value, const Node& node, Reader&) { detail::ReadPlain(value, node); }
};

template <class T>
requires std::is_enum_v<T>
struct FieldCodec<T> {
  static std::string Name() { return detail::ListEnumerators(EnumNames<T>()); }
  static void Read(T& value, const Node& node, Reader&) {
    value = static_cast<T>(detail::ReadEnumerator(EnumNames<T>(), node));
  }
};

/// A record: any struct with FIELDS.
template <class T>
requires requires(T& record, FieldList& list) { record.ListFields(list); }
struct FieldCodec<T> {
  static FieldList Of(T& record) {
    FieldList list;
    record.ListFields(list);
    return list;
  }
  static std::string Name() {
    T record;
    return '{' + Of(record).Describe() + '}';
  }
  static void Read(T& record, const Node& node, Reader& reader) {
    Of(record).Read(node, reader, TypeName<T>());
  }
  static void Relink(T& record, const CopyMap& map) { Of(record).Relink(map); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static std::string Name() { return '[' + FieldCodec<T>::Name() + ']'; }
  static void Read(std::vector<T>& values, const Node& node, Reader& reader) {
    values.clear();
    for (const Node& item : node.List()) {
      reader.Try(item, [&] { ReadValue(values.emplace_back(), item, reader); });
    }
  }
  static void Relink(std::vector<T>& values, const CopyMap& map) {
    for (T& value : values) RelinkValue(value, map);
  }
};

template <class T, size_t kCount>
struct FieldCodec<std::array<T, kCount>> {
  static std::string Name() { return fmt::format("[{} x {}]", kCount, FieldCodec<T>::Name()); }
  static void Read(std::array<T, kCount>& values, const Node& node, Reader& reader) {
    if (node.List().size() != kCount) node.Fail("{}: expected a list of {}", node.key, kCount);
    for (size_t i = 0; i < kCount; ++i) ReadValue(values[i], node.items[i], reader);
  }
  static void Relink(std::array<T, kCount>& values, const CopyMap& map) {
    for (T& value : values) RelinkValue(value, map);
  }
};

template <class T>
struct FieldCodec<std::optional<T>> {
  static std::string Name() { return FieldCodec<T>::Name() + '?'; }
  static void Read(std::optional<T>& value, const Node& node, Reader& reader) {
    ReadValue(value.emplace(), node, reader);
  }
  static void Relink(std::optional<T>& value, const CopyMap& map) {
    if (value) RelinkValue(*value, map);
  }
};

}  // namespace engine

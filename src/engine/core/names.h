#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// The compiler already knows what types and enumerators are called, and says so in the signature of a
// function template. Reading it from there spares every component a second spelling of its names.

namespace engine {
namespace detail {

/// "... [with T = game::door]" gives "door". A value that is no enumerator, "(Side)7", gives "".
std::string_view LastNameIn(std::string_view signature);

/// Takes the first name off a stringified argument list; "&door::Open" counts as "Open".
std::string_view TakeName(std::string_view& names);

/// How scene files spell an enumerator: `kVisibleInside` is "visibleInside", any other name is itself.
std::string SpellEnumerator(std::string_view name);

template <class T>
constexpr const char* TypeSignature() {
  return __PRETTY_FUNCTION__;
}

template <auto V>
constexpr const char* ValueSignature() {
  return __PRETTY_FUNCTION__;
}

}  // namespace detail

/// A type's name without its namespaces.
template <class T>
std::string_view TypeName() {
  return detail::LastNameIn(detail::TypeSignature<T>());
}

/// The names of a scoped enumeration's values from 0 to 15, as scene files spell them; "" for a gap.
template <class Enum>
std::span<const std::string> EnumNames() {
  static const auto names = []<int... kValues>(std::integer_sequence<int, kValues...>) {
    return std::array{
        detail::SpellEnumerator(detail::LastNameIn(detail::ValueSignature<static_cast<Enum>(kValues)>()))...};
  }
  (std::make_integer_sequence<int, 16>());
  return names;
}

/// One value's name, or "" when it has none.
template <class Enum>
std::string_view NameOf(Enum value) {
  const auto index = static_cast<size_t>(value);
  return index < EnumNames<Enum>().size() ? EnumNames<Enum>()[index] : std::string_view();
}

}  // namespace engine

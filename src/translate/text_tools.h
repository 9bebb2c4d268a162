#pragma once

#include <fmt/core.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace translate {

using namespace engine;

/// What `select` gives for each element, with `join` between them.
template <class List, class Select = std::identity>
std::string Join(const List& list, std::string_view join, Select select = {}) {
  std::string joined;
  std::string_view between;
  for (const auto& element : list) {
    joined.append(between).append(std::invoke(select, element));
    between = join;
  }
  return joined;
}

struct TextTools {
  /// Capitalises a leading a to z, and nothing else.
  static std::string UpperFirst(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] += 'A' - 'a';
    return text;
  }
};

struct DictionaryEx {
  /// An empty optional stands as the empty text.
  template <class List>
  static std::string ToStringJoin(const List& list, std::string_view join) {
    return Join(list, join, [](const auto& element) { return TextOf(element); });
  }

  /// The value under `key`, or an empty one.
  template <class Map>
  static typename Map::mapped_type GetValue(const Map* dictionary, const typename Map::key_type& key) {
    if (!dictionary) {
      log::Error("dictionary is null");
      return {};
    }
    const auto found = dictionary->find(key);
    return found == dictionary->end() ? typename Map::mapped_type{} : found->second;
  }

  template <class Map>
  static void SetValue(Map& dictionary, const typename Map::key_type& key, typename Map::mapped_type value) {
    dictionary.insert_or_assign(key, std::move(value));
  }

 private:
  template <class T>
  static std::string TextOf(const T& element) {
    return fmt::format("{}", element);
  }
  template <class T>
  static std::string TextOf(const std::optional<T>& element) {
    return element ? TextOf(*element) : std::string();
  }
};

}  // namespace translate

#pragma once

#include <algorithm>
#include <array>

// What the two door keypads share: four places that fill from the left.

namespace puzzles {

inline constexpr int kCodeDigits = 4;

/// Puts a key into the first empty place. Says whether there was one.
template <class Places, class Key>
bool PutInFirstEmpty(Places& places, const Key& key, const Key& empty) {
  const auto place = std::find(std::begin(places), std::end(places), empty);
  if (place == std::end(places)) return false;
  *place = key;
  return true;
}

template <class Places, class Key>
bool AreFull(const Places& places, const Key& empty) {
  return std::find(std::begin(places), std::end(places), empty) == std::end(places);
}

}  // namespace puzzles

/*
 * Keeps the entries in a vector, in order, and an index from each key to its position. Every
 * change must keep the two in step.
 */
#include "framework/save/save_values.h"

namespace framework {

SaveValues::SaveValues(std::initializer_list<Entry> entries) {
  for (const auto& [key, value] : entries) Set(key, value);
}

void SaveValues::Set(std::string key, std::string value) {
  // The key is copied into the index, so it can still be moved into the entry below.
  const auto [place, is_new] = places_.try_emplace(key, entries_.size());
  if (is_new) {
    entries_.emplace_back(std::move(key), std::move(value));
  } else {
    entries_[place->second].second = std::move(value);
  }
}

const std::string* SaveValues::Find(const std::string& key) const {
  const auto place = places_.find(key);
  return place == places_.end() ? nullptr : &entries_[place->second].second;
}

bool SaveValues::Remove(const std::string& key) {
  const auto removed = places_.extract(key);
  if (!removed) return false;
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(removed.mapped()));
  // Later entries have moved down by one: after removing position 1, position 2 becomes 1.
  for (auto& [other, place] : places_) place -= place > removed.mapped();
  return true;
}

}  // namespace framework

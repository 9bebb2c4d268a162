#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace framework {

/// Texts by key, which remember the order in which the keys were first stored.
class SaveValues {
 public:
  using Entry = std::pair<std::string, std::string>;

  SaveValues() = default;
  SaveValues(std::initializer_list<Entry> entries);

  void Set(std::string key, std::string value);
  /// Null when the key is absent.
  const std::string* Find(const std::string& key) const;
  /// Says whether the key was there.
  bool Remove(const std::string& key);

  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t> places_;
};

}  // namespace framework

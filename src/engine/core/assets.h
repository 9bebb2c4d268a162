#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/shared.h"

namespace engine {

/// The catalogue of the files in the asset folders, by names such as "scenes/6.yaml". A name reaches a
/// file only through this list, never as a path, because names also come from save files.
/// Asking for one that is not there is a SceneError.
class Assets {
 public:
  Assets();

  bool Has(std::string_view name) const { return entries_.contains(name); }
  /// Where the file is, for libraries that open files themselves and for messages.
  const std::string& PathOf(std::string_view name) const;
  std::string Read(std::string_view name) const;
  /// The file as YAML, parsed once.
  const Node& Document(std::string_view name);

  /// What stands between `prefix` and `suffix` in every name that has both, sorted.
  std::vector<std::string> List(std::string_view prefix, std::string_view suffix) const;

  /// Adds an asset that lives in memory, or replaces one that is not in use.
  void Put(const std::string& name, std::string content);

 private:
  struct Entry {
    std::string path;
    std::optional<std::string> content;
    mutable std::optional<Node> document;
  };

  const Entry& EntryOf(std::string_view name) const;

  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine

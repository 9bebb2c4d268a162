/*
 * Lists the files of the asset folders once, by their path within the folder, and serves them from
 * that list. File contents are read from disk at each Read, while content given to Put stays in
 * memory and a parsed document is kept.
 */
#include "engine/core/assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/environment.h"

namespace engine {

Assets::Assets() {
  namespace fs = std::filesystem;
  for (const std::string& folder : Env().asset_folders) {
    // Counts the folder with its closing slash, so "assets/sounds/a.ogg" under "assets" becomes
    // "sounds/a.ogg".
    const size_t prefix = (fs::path(folder) / "").native().size();
    std::error_code unreadable;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder, unreadable)) {
      const std::string& path = file.path().native();
      // A later folder replaces an entry of the same name from an earlier one.
      if (file.is_regular_file(unreadable)) entries_[path.substr(prefix)] = {path};
    }
  }
}

const Assets::Entry& Assets::EntryOf(std::string_view name) const {
  const auto found = entries_.find(name);
  if (found == entries_.end()) throw SceneError("there is no asset \"{}\"", name);
  return found->second;
}

const std::string& Assets::PathOf(std::string_view name) const { return EntryOf(name).path; }

std::string Assets::Read(std::string_view name) const {
  const Entry& entry = EntryOf(name);
  if (entry.content) return *entry.content;
  const std::ifstream file(entry.path, std::ios::binary);
  if (!file) throw SceneError("{} cannot be read", entry.path);
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

const Node& Assets::Document(std::string_view name) {
  const Entry& entry = EntryOf(name);
  // Kept only once parsing succeeds. The reference returned stays good until Put replaces the
  // entry.
  if (!entry.document) entry.document = ParseYaml(Read(name), entry.path);
  return *entry.document;
}

std::vector<std::string> Assets::List(std::string_view prefix, std::string_view suffix) const {
  std::vector<std::string> names;
  // The map is sorted, so names with the prefix stand together and the walk can stop at the first
  // without it.
  for (auto entry = entries_.lower_bound(prefix); entry != entries_.end() && entry->first.starts_with(prefix);
       ++entry) {
    const std::string_view rest = std::string_view(entry->first).substr(prefix.size());
    // Tests only what follows the prefix, so the two cannot overlap: "abc" does not match "ab" and
    // "bc".
    if (rest.ends_with(suffix)) names.emplace_back(rest.substr(0, rest.size() - suffix.size()));
  }
  return names;
}

void Assets::Put(const std::string& name, std::string content) {
  entries_[name] = {name, std::move(content)};
}

}  // namespace engine

#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/reader.h"
#include "game/state/condition.h"

namespace state {

/// A cell that code reads or writes, by the name that `assets/world.yaml` gives it with `code`. The number is
/// the map's alone; `pier-dev check` holds every name that code declares so against the map.
class MapCell {
 public:
  /// `file` and `line` are where code declares it.
  MapCell(CellArray array, const char* code, const char* file, int line);
  /// Its number in the map. A SceneError if the map has no such name.
  /// Implicit, for it stands where a number did.
  operator int() const;
  CellArray Array() const { return array_; }

 private:
  CellArray array_;
  const char* code_;
};

/// What the map says of one cell.
struct CellEntry {
  const engine::Node* written = nullptr;
  /// The scenes that may write it: its own, and those that the map says share it.
  std::vector<std::string> writers;
  /// Any scene may set it to what the dog carries for an item that the scene gives.
  bool by_carried = false;
};

/// `assets/world.yaml`: what only the map knows, the scenes' order and places, what each cell and item
/// means and which scenes may write it, and the names that code gives some of them. `Shared<WorldMap>()`.
class WorldMap {
 public:
  WorldMap();

  int Named(CellArray array, std::string_view code) const;
  /// The cells of each achievement: 1 once reached, and 1 once its pop-up has been shown.
  struct Achievement {
    int reached, shown;
  };
  const std::vector<Achievement>& Achievements() const { return achievements_; }
  /// What the dog can carry: the value of the carrying cell, and the item that he hands over for it.
  struct Gift {
    int carried, item;
  };
  const std::vector<Gift>& Gifts() const { return gifts_; }

  /// Throws a SceneError unless the scene may write that cell, with that value where it is known.
  void CheckWriter(CellArray array, int index, std::string_view scene, std::optional<int> value = {}) const;

  /// Every fault of the map itself, and of the names that code gives cells.
  void Check(engine::Reader& reader) const;

 private:
  void Read(const engine::Node& world, engine::Reader& reader);
  void ReadScenes(const engine::Node& scenes, engine::Reader& reader);
  void ReadCell(const engine::Node& cell, const std::string& owner);
  void ReadItem(const engine::Node& item);
  void ReadShared(const engine::Node& written, CellEntry& entry, CellArray array, int index);
  const std::string& KnownScene(const engine::Node& node) const;

  std::vector<engine::Fault> faults_;
  std::set<std::string, std::less<>> scenes_;
  /// The first and last of each scene's free cells.
  std::map<std::string, std::pair<int, int>, std::less<>> free_;
  /// By the array and the name.
  std::map<std::pair<CellArray, std::string>, std::pair<int, const engine::Node*>> named_;
  std::map<int, CellEntry> scene_cells_, item_cells_;
  /// The scene that gives each item.
  std::map<int, std::string> got_;
  std::vector<Achievement> achievements_;
  std::vector<Gift> gifts_;
};

/// Throws a SceneError unless the scene being built may write the cell; a template built alone may write any.
void CheckWrite(CellArray array, int index, std::optional<int> value = {});
/// The same for the cells that a component's code writes, named by the map: its Check calls this for each,
/// so that the map's word on who writes them holds for code as it does for scene data.
void CheckWrites(std::initializer_list<MapCell> cells);

}  // namespace state

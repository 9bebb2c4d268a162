/*
 * Reads world.yaml into tables of scenes, cells, items and code names, then judges writes and
 * names against them. The WorldMap constructor fills the tables and keeps the faults it meets,
 * which Check hands on later. CheckWrite takes the scene being built and has CheckWriter look for
 * it among the cell's writers. Each MapCell adds its name to the list behind Declared() when
 * constructed and asks the map for the number when converted to int; Check compares that list with
 * the map's names in both directions.
 */
#include "game/state/world_map.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <set>

#include "engine/core/assets.h"
#include "engine/core/reader.h"
#include "engine/scene/builder.h"
#include "engine/scene/check.h"

namespace state {
namespace {

constexpr std::string_view kMap = "world.yaml";

/// The names that code declares, and where.
struct Declaration {
  std::pair<CellArray, std::string> name;
  const char* file;
  int line;
};

// The list is a local static, so it exists as soon as the first MapCell is constructed, even if
// that happens during static initialisation in another source file.
std::vector<Declaration>& Declared() {
  static std::vector<Declaration> codes;
  return codes;
}

std::string_view ArrayName(CellArray array) { return array == CellArray::items ? "item" : "scene cell"; }

/// What the scenes say for themselves is not kept in the map.
bool IsReadFromScenes(std::string_view key) {
  return key == "doors" || key == "arrivals" || key == "music" || key == "needs";
}

/// A map's key as a value of its own, at its line.
Node KeyOf(const Node& entry) {
  return {.kind = Node::Kind::kText, .line = entry.line, .file = entry.file, .text = entry.key};
}

void OnlyKeys(const Node& value, std::initializer_list<std::string_view> keys, std::string_view what) {
  if (std::ranges::find(keys, value.key) == keys.end()) value.Fail("{} has no \"{}\"", what, value.key);
}

}  // namespace

// Only notes the name. The map is not asked yet, so a MapCell may be constructed before the assets
// can be read.
MapCell::MapCell(CellArray array, const char* code, const char* file, int line) : array_(array), code_(code) {
  Declared().push_back({{array, code}, file, line});
}

MapCell::operator int() const { return Shared<WorldMap>().Named(array_, code_); }

WorldMap::WorldMap() {
  Assets& assets = Shared<Assets>();
  // Without a map the tables stay empty: CheckWriter then refuses nothing, but Named throws for
  // each name and Check reports every declared one.
  if (!assets.Has(std::string(kMap))) return;
  Reader reader{faults_};
  reader.Try(Node{.line = 1, .file = kMap}, [&] { Read(assets.Document(kMap), reader); });
}

int WorldMap::Named(CellArray array, std::string_view code) const {
  const auto found = named_.find({array, std::string(code)});
  if (found == named_.end()) throw SceneError("the map names no {} \"{}\"", ArrayName(array), code);
  return found->second.first;
}

// The order matters. Scenes come first because KnownScene and the free ranges serve the cells and
// items; cells come before the achievements and items before `carried`, which refer to them by
// number.
void WorldMap::Read(const Node& world, Reader& reader) {
  ReadScenes(world["scenes"], reader);
  for (const Node& group : world["cells"].Map()) {
    reader.Try(group, [&] {
      KnownScene(KeyOf(group));
      for (const Node& cell : group.Map()) reader.Try(cell, [&] { ReadCell(cell, group.key); });
    });
  }
  for (const Node& item : world["items"].Map()) reader.Try(item, [&] { ReadItem(item); });
  for (const Node& achievement : world["achievements"].Map()) {
    reader.Try(achievement, [&] {
      const int reached = achievement["cell"].Int(), shown = achievement["shown"].Int();
      for (const int cell : {reached, shown}) {
        if (!scene_cells_.contains(cell)) achievement.Fail("cell {} is not in the map's cells", cell);
      }
      // Needs the loop above: for an absent cell, operator[] would add an entry with no writers,
      // and writers[0] would not exist.
      if (scene_cells_[reached].writers[0] != achievement["scene"].Text())
        achievement["scene"].Fail("cell {} is scene \"{}\"'s", reached, scene_cells_[reached].writers[0]);
      achievements_.push_back({reached, shown});
    });
  }
  for (const Node& carried : world["carried"].Map()) {
    reader.Try(carried, [&] {
      const int item = carried["item"].Int();
      if (!item_cells_.contains(item)) carried["item"].Fail("there is no item {} in the map", item);
      // The key is the carrying cell's value: an entry 3 with item 12 becomes Gift{3, 12}.
      gifts_.push_back({KeyOf(carried).Int(), item});
    });
  }
}

void WorldMap::ReadScenes(const Node& scenes, Reader& reader) {
  for (const Node& scene : scenes.List()) {
    reader.Try(scene, [&] {
      const std::string& name = scene["name"].Text();
      // Name and range are stored before the checks below, so a scene with a fault in it is still
      // known to the cells and items that mention it.
      scenes_.insert(name);
      if (const Node* range = scene.Find("free")) {
        free_[name] = {range->List().at(0).Int(), range->List().at(1).Int()};
      }
      for (const Node& value : scene.Map()) {
        reader.Try(value, [&] {
          if (IsReadFromScenes(value.key))
            value.Fail("the map does not keep a scene's \"{}\": they are read from its file", value.key);
          OnlyKeys(value, {"name", "place", "free"}, "a scene of the map");
        });
      }
      if (!Shared<Assets>().Has(fmt::format("scenes/{}.yaml", name)))
        scene["name"].Fail("there is no scene \"{}\"", name);
    });
  }
}

void WorldMap::ReadCell(const Node& cell, const std::string& owner) {
  const int index = KeyOf(cell).Int();
  CheckCell(CellArray::scene, index);
  // On a duplicate, try_emplace leaves the first entry as it was, so the message can name its
  // scene and line.
  const auto [entry, added] = scene_cells_.try_emplace(index, CellEntry{.written = &cell});
  if (!added) {
    cell.Fail("cell {} is also under scene \"{}\", at line {}", index, entry->second.writers[0],
              entry->second.written->line);
  }
  // The owner goes in first and before any further check; Read and the message above rely on
  // writers[0] being the owner.
  entry->second.writers.push_back(owner);
  // Both ends belong to the range: with free cells 40 to 49, another scene may claim 39 or 50 but
  // neither 40 nor 49.
  for (const auto& [other, range] : free_) {
    if (other != owner && index >= range.first && index <= range.second)
      cell.Fail("cell {} is one of scene \"{}\"'s free cells", index, other);
  }
  if (!cell.IsMap()) return;
  for (const Node& value : cell.Map()) OnlyKeys(value, {"is", "code", "also"}, "a cell of the map");
  ReadShared(cell, entry->second, CellArray::scene, index);
}

void WorldMap::ReadItem(const Node& item) {
  const int index = KeyOf(item).Int();
  CheckCell(CellArray::items, index);
  CellEntry& entry = item_cells_[index];
  entry.written = &item;
  for (const Node& value : item.Map()) {
    OnlyKeys(value, {"name", "got", "used", "note", "code", "also"}, "an item of the map");
  }
  for (const char* key : {"got", "used"}) {
    if (const Node* scene = item.Find(key)) entry.writers.push_back(KnownScene(*scene));
  }
  // Kept apart from the writers, which do not tell the scene that gives the item from the one that
  // uses it.
  if (const Node* scene = item.Find("got")) got_[index] = scene->text;
  ReadShared(item, entry, CellArray::items, index);
}

/// The other scenes that may write it, and the name that code knows it by.
void WorldMap::ReadShared(const Node& written, CellEntry& entry, CellArray array, int index) {
  if (const Node* also = written.Find("also")) {
    if (also->IsText() && also->text == "carried") {
      entry.by_carried = true;
    } else {
      for (const Node& scene : also->List()) entry.writers.push_back(KnownScene(scene));
    }
  }
  if (const Node* code = written.Find("code")) {
    if (!named_.try_emplace({array, code->Text()}, index, code).second)
      code->Fail("the map gives the name \"{}\" twice", code->text);
  }
}

// Returns a reference into the node, so the result for a temporary, as with KeyOf in Read, must
// not be kept.
const std::string& WorldMap::KnownScene(const Node& node) const {
  if (!scenes_.contains(node.Text())) node.Fail("the map has no scene \"{}\"", node.text);
  return node.text;
}

void WorldMap::CheckWriter(CellArray array, int index, std::string_view scene,
                           std::optional<int> value) const {
  if (!Shared<Assets>().Has(std::string(kMap))) return;
  const std::map<int, CellEntry>& cells = array == CellArray::items ? item_cells_ : scene_cells_;
  const auto found = cells.find(index);
  if (found == cells.end()) {
    throw SceneError("{} {} is not in world.yaml, which says what each one means and who writes it",
                     ArrayName(array), index);
  }
  const CellEntry& entry = found->second;
  if (std::ranges::count(entry.writers, scene) > 0) return;
  // The value decides here: if value 3 carries item 12 and got_ has "a" for 12, only scene "a" may
  // write 3. With no value known, `carried` permits nothing and the errors below follow.
  if (entry.by_carried && value) {
    const auto gift = std::ranges::find(gifts_, *value, &Gift::carried);
    if (gift == gifts_.end())
      throw SceneError("the dog carries nothing that the map's `carried` gives {}", *value);
    const auto giver = got_.find(gift->item);
    if (giver != got_.end() && giver->second == scene) return;
    throw SceneError("{} {}={} carries item {}, which the map gives in scene \"{}\", not in \"{}\"",
                     ArrayName(array), index, *value, gift->item,
                     giver == got_.end() ? std::string("none") : giver->second, scene);
  }
  // Only an item gets here, for ReadCell gives each scene cell its owner.
  if (entry.writers.empty()) {
    throw SceneError("{} {} is no scene's (world.yaml:{})", ArrayName(array), index, entry.written->line);
  }
  throw SceneError("{} {} is scene \"{}\"'s (world.yaml:{}), and the map does not say that \"{}\" shares it",
                   ArrayName(array), index, fmt::join(entry.writers, "\" and \""), entry.written->line,
                   scene);
}

void WorldMap::Check(Reader& reader) const {
  std::ranges::copy(faults_, std::back_inserter(reader.faults));
  for (const auto& [name, file, line] : Declared()) {
    if (!named_.contains(name)) {
      reader.faults.push_back(
          {file, line,
           fmt::format("the map gives no {} the name \"{}\"", ArrayName(name.first), name.second)});
    }
  }
  for (const auto& [name, place] : named_) {
    if (std::ranges::count(Declared(), name, &Declaration::name) == 0) {
      reader.faults.push_back(
          place.second->FaultHere(fmt::format("no code knows the name \"{}\"", name.second)));
    }
  }
}

void CheckWrite(CellArray array, int index, std::optional<int> value) {
  const std::string& scene = SceneBeingBuilt();
  if (!scene.empty()) Shared<WorldMap>().CheckWriter(array, index, scene, value);
}

void CheckWrites(std::initializer_list<MapCell> cells) {
  // Converting the cell looks up its number, so an unknown name throws even when no scene is being
  // built. No value is passed, so the scene must be among the writers; `carried` does not help.
  for (const MapCell& cell : cells) CheckWrite(cell.Array(), cell);
}

ASSET_CHECK([](Reader& reader) { Shared<WorldMap>().Check(reader); });

}  // namespace state

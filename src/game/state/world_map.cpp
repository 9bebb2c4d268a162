#include "game/state/world_map.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <set>
#include <source_location>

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
  std::source_location place;
};

std::vector<Declaration>& Declared() {
  static std::vector<Declaration> codes;
  return codes;
}

std::string_view ArrayName(CellArray array) { return array == CellArray::items ? "item" : "scene cell"; }

/// What the scenes say for themselves is not kept in the map.
bool IsReadFromScenes(std::string_view key) {
  return key == "doors" || key == "arrivals" || key == "music" || key == "needs";
}

void ReadWriters(const Node& also, CellEntry& entry) {
  if (also.IsText() && also.text == "any") {
    entry.anyone = true;
    return;
  }
  for (const Node& scene : also.List()) entry.writers.push_back(scene.Text());
}

}  // namespace

MapCell::MapCell(CellArray array, const char* code, std::source_location place) : array_(array), code_(code) {
  Declared().push_back({{array, code}, place});
}

MapCell::operator int() const { return Shared<WorldMap>().Named(array_, code_); }

WorldMap::WorldMap() {
  Assets& assets = Shared<Assets>();
  if (!assets.Has(std::string(kMap))) return;
  Reader reader{faults_};
  reader.Try(Node{.line = 1, .file = kMap}, [&] { Read(assets.Document(kMap), reader); });
}

int WorldMap::Named(CellArray array, std::string_view code) const {
  const auto found = named_.find({array, std::string(code)});
  if (found == named_.end()) throw SceneError("the map names no {} \"{}\"", ArrayName(array), code);
  return found->second.first;
}

void WorldMap::Read(const Node& world, Reader& reader) {
  std::map<std::string, std::pair<int, int>, std::less<>> free;
  std::set<std::string, std::less<>> scenes;
  for (const Node& scene : world["scenes"].List()) {
    reader.Try(scene, [&] {
      const std::string& name = scene["name"].Text();
      scenes.insert(name);
      if (const Node* range = scene.Find("free")) {
        free[name] = {range->List().at(0).Int(), range->List().at(1).Int()};
      }
      for (const Node& value : scene.Map()) {
        reader.Try(value, [&] {
          if (IsReadFromScenes(value.key))
            value.Fail("the map does not keep a scene's \"{}\": they are read from its file", value.key);
          if (value.key != "name" && value.key != "place" && value.key != "free")
            value.Fail("a scene of the map has no \"{}\"", value.key);
        });
      }
      if (!Shared<Assets>().Has(fmt::format("scenes/{}.yaml", name)))
        scene["name"].Fail("there is no scene \"{}\"", name);
    });
  }

  const auto name_it = [&](const Node& code, CellArray array, int index) {
    if (!named_.try_emplace({array, code.Text()}, index, &code).second)
      code.Fail("the map gives the name \"{}\" twice", code.text);
  };
  const auto known_scene = [&](const Node& node) {
    if (!scenes.contains(node.Text())) node.Fail("the map has no scene \"{}\"", node.text);
    return node.text;
  };

  for (const Node& group : world["cells"].Map()) {
    reader.Try(group, [&] {
      const Node owner{.kind = Node::Kind::kText, .line = group.line, .file = group.file, .text = group.key};
      known_scene(owner);
      for (const Node& cell : group.Map()) {
        reader.Try(cell, [&] {
          const Node number{
              .kind = Node::Kind::kText, .line = cell.line, .file = cell.file, .text = cell.key};
          const int index = number.Int();
          CheckCell(CellArray::scene, index);
          const auto [entry, added] = scene_cells_.try_emplace(index, CellEntry{.written = &cell});
          if (!added)
            cell.Fail("cell {} is also under scene \"{}\", at line {}", index, entry->second.writers[0],
                      entry->second.written->line);
          entry->second.writers.push_back(group.key);
          for (const auto& [other, range] : free) {
            if (other != group.key && index >= range.first && index <= range.second)
              cell.Fail("cell {} is one of scene \"{}\"'s free cells", index, other);
          }
          if (!cell.IsMap()) return;
          if (const Node* also = cell.Find("also")) ReadWriters(*also, entry->second);
          if (const Node* code = cell.Find("code")) name_it(*code, CellArray::scene, index);
        });
      }
    });
  }

  for (const Node& item : world["items"].Map()) {
    reader.Try(item, [&] {
      const Node number{.kind = Node::Kind::kText, .line = item.line, .file = item.file, .text = item.key};
      const int index = number.Int();
      CheckCell(CellArray::items, index);
      CellEntry& entry = item_cells_[index];
      entry.written = &item;
      for (const char* key : {"got", "used"}) {
        if (const Node* scene = item.Find(key)) entry.writers.push_back(known_scene(*scene));
      }
      if (const Node* also = item.Find("also")) ReadWriters(*also, entry);
      if (const Node* code = item.Find("code")) name_it(*code, CellArray::items, index);
    });
  }

  for (const Node& achievement : world["achievements"].Map()) {
    reader.Try(achievement, [&] {
      const int reached = achievement["cell"].Int(), shown = achievement["shown"].Int();
      for (const int cell : {reached, shown}) {
        if (!scene_cells_.contains(cell)) achievement.Fail("cell {} is not in the map's cells", cell);
      }
      if (scene_cells_[reached].writers[0] != achievement["scene"].Text())
        achievement["scene"].Fail("cell {} is scene \"{}\"'s", reached, scene_cells_[reached].writers[0]);
      achievements_.push_back({reached, shown});
    });
  }

  for (const Node& carried : world["carried"].Map()) {
    reader.Try(carried, [&] {
      const Node number{
          .kind = Node::Kind::kText, .line = carried.line, .file = carried.file, .text = carried.key};
      const int item = carried["item"].Int();
      if (!item_cells_.contains(item)) carried["item"].Fail("there is no item {} in the map", item);
      gifts_.push_back({number.Int(), item});
    });
  }
}

void WorldMap::CheckWriter(CellArray array, int index, std::string_view scene) const {
  if (!Shared<Assets>().Has(std::string(kMap))) return;
  const std::map<int, CellEntry>& cells = array == CellArray::items ? item_cells_ : scene_cells_;
  const auto found = cells.find(index);
  if (found == cells.end()) {
    throw SceneError("{} {} is not in world.yaml, which says what each one means and who writes it",
                     ArrayName(array), index);
  }
  const CellEntry& entry = found->second;
  if (entry.anyone || std::ranges::count(entry.writers, scene) > 0) return;
  throw SceneError("{} {} is scene \"{}\"'s (world.yaml:{}), and the map does not say that \"{}\" shares it",
                   ArrayName(array), index, fmt::join(entry.writers, "\" and \""), entry.written->line,
                   scene);
}

void WorldMap::Check(Reader& reader) const {
  std::ranges::copy(faults_, std::back_inserter(reader.faults));
  for (const auto& [name, place] : Declared()) {
    if (!named_.contains(name)) {
      reader.faults.push_back(
          {place.file_name(), static_cast<int>(place.line()),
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

void CheckWrite(CellArray array, int index) {
  const std::string& scene = SceneBeingBuilt();
  if (!scene.empty()) Shared<WorldMap>().CheckWriter(array, index, scene);
}

ASSET_CHECK([](Reader& reader) { Shared<WorldMap>().Check(reader); });

}  // namespace state

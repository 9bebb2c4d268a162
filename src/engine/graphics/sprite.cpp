#include "engine/graphics/sprite.h"

#include <map>

#include "engine/core/application.h"
#include "engine/core/assets.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

using Info = std::shared_ptr<const SpriteInfo>;

/// A sprite's entry in the index that the baker writes for its sheet.
struct Baked {
  Size size{0};
  Vec2 corner{0};
  Vec2 place{0};
  Vec2 slice_min{0};
  Vec2 slice_max{0};
  int margin = 0;
  FIELDS(size, corner, place, slice_min, slice_max, margin)
};

Info FromSheet(const std::string& sheet, const std::string& id) {
  Assets& assets = Shared<Assets>();
  const std::string folder = "art/" + sheet + ".sprites/";
  if (!assets.Has(folder + id + ".png") || !assets.Has(folder + "index.yaml")) return nullptr;

  Baked baked;
  std::vector<Fault> faults;
  Reader reader{faults};
  ReadValue(baked, assets.Document(folder + "index.yaml")[id], reader);
  if (!faults.empty()) throw DataError(faults.front());
  return std::make_shared<SpriteInfo>(
      SpriteInfo{.sheet = sheet,
                 .id = id,
                 .bounds = {baked.corner, baked.corner + Vec2(baked.size)},
                 .place = baked.place,
                 .slice_min = baked.slice_min,
                 .slice_max = baked.slice_max,
                 .margin = static_cast<float>(baked.margin),
                 .texture = {assets.PathOf(folder + id + ".png"), baked.size + 2 * baked.margin}});
}

/// A picture that is a file to itself, such as a thumbnail.
Info FromFile(const std::string& folder, const std::string& id) {
  const std::string file = fmt::format("art/{}/{}.png", folder, id);
  if (!Shared<Assets>().Has(file)) return nullptr;
  const std::string& path = Shared<Assets>().PathOf(file);
  const Size size = ReadPngSize(path);
  return std::make_shared<SpriteInfo>(
      SpriteInfo{.sheet = folder, .id = id, .bounds = Box::Around(size), .texture = {path, size}});
}

/// Keeps each sprite that was asked for until the scene changes, and after that for as long as it is in use.
class SpriteLibrary {
 public:
  SpriteLibrary() {
    // The objects of the old scene hold their sprites until the frame of the change is over.
    Shared<Scenes>().unloaded.Add([this] { scene_changed_ = true; });
    App().Every(Phase::kFrameEnd, [this] {
      if (!std::exchange(scene_changed_, false)) return;
      std::erase_if(sprites_, [](const auto& entry) { return entry.second.use_count() == 1; });
    });
  }

  Info Find(std::string_view name) {
    const size_t cut = name.find_last_of("#/");
    if (cut == std::string_view::npos) return nullptr;
    std::pair<std::string, std::string> key(name.substr(0, cut), name.substr(cut + 1));
    if (const auto known = sprites_.find(key); known != sprites_.end()) return known->second;

    Info info = FromSheet(key.first, key.second);
    if (!info) info = FromFile(key.first, key.second);
    if (info) sprites_.emplace(std::move(key), info);
    return info;
  }

 private:
  std::map<std::pair<std::string, std::string>, Info> sprites_;
  bool scene_changed_ = false;
};

}  // namespace

Sprite Sprite::TryNamed(std::string_view name) { return Sprite(Shared<SpriteLibrary>().Find(name)); }

Sprite Sprite::Named(std::string_view name) {
  Sprite sprite = TryNamed(name);
  if (!sprite) throw SceneError("there is no picture \"{}\"", name);
  return sprite;
}

const SpriteInfo* Sprite::operator->() const {
  if (!info_) throw SceneError("there is no sprite here");
  return info_.get();
}

std::string Sprite::Name() const { return info_ ? info_->sheet + '#' + info_->id : ""; }

void FieldCodec<Sprite>::Read(Sprite& sprite, const Node& node, Reader&) {
  sprite = Sprite::TryNamed(node.Text());
  if (!sprite && node.text != "none") node.Fail("there is no picture \"{}\"", node.text);
}

}  // namespace engine

#include "engine/graphics/preloader.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture_data.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

constexpr size_t kWorkers = 3;

}  // namespace

Preloader::Preloader() {
  Scenes& scenes = Shared<Scenes>();
  scenes.preload = [this](Object& scene) {
    Begin(scene);
    return [this] { return IsDone(); };
  };
  scenes.loaded.Add([this] { Begin(SceneRoot()); });
}

void Preloader::Begin(Object& scene) {
  IsDone();
  std::array<std::vector<Texture>, kWorkers> shares;
  size_t count = 0;
  scene.ForEach<SpriteRenderer>([&](const SpriteRenderer& drawn) {
    if (drawn.sprite) shares[count++ % kWorkers].push_back(drawn.sprite->texture);
  });
  for (std::vector<Texture>& share : shares) {
    workers_.push_back(std::async(std::launch::async, [share = std::move(share)]() mutable {
      for (const Texture& texture : std::exchange(share, {})) texture.Data()->Decode();
    }));
  }
}

bool Preloader::IsDone() {
  std::erase_if(workers_, [](const std::future<void>& worker) {
    return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  return workers_.empty();
}

}  // namespace engine

#include "engine/graphics/preloader.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture_data.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

constexpr size_t kWorkers = 3;

/// Blocks at least this large get pages of their own, which go back to the system when they are freed. A
/// lower bar saves little more, and costs a fresh page for every small picture and for every buffer the
/// decoder uses along the way.
constexpr int kLargeBlock = 1024 * 1024;

/// A picture is decoded on a worker, which puts it in that thread's own arena of the C library, and freed on
/// the main thread once the driver has its copy. Left to itself, the library raises its bar for giving a
/// block pages of its own to the size of the largest such block freed, so after the first large picture all
/// the others land in the workers' arenas. Those are then left full of holes that are never given back: with
/// three workers, 30 to 40 MiB of them in a scene with many pictures. A fixed bar keeps large pictures apart.
void KeepLargeBlocksApart() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace

Preloader::Preloader() {
  KeepLargeBlocksApart();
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

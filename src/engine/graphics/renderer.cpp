#include "engine/graphics/renderer.h"

#include "engine/core/shared.h"
#include "engine/graphics/device.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/offscreen_context.h"
#include "engine/graphics/preloader.h"

namespace engine {
namespace {

struct Renderer {
  OffscreenContext context;
  Device device;
  DrawList list;
  Batch batch;

  /// Fills the batch, and gives the size of the screen.
  Size Paint() {
    const View view = CurrentView();
    batch.Clear();
    list.Paint(view, batch);
    return view.screen;
  }
};

}  // namespace

void DrawFrame() {
  // Only a run that shows its frames waits for pictures. Any other must not depend on the pace of threads.
  Shared<Preloader>();
  Renderer& renderer = Shared<Renderer>();
  renderer.device.Draw(renderer.batch, renderer.Paint());
}

Picture Snapshot() {
  Renderer& renderer = Shared<Renderer>();
  return renderer.device.DrawPicture(renderer.batch, renderer.Paint());
}

}  // namespace engine

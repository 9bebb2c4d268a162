#include "engine/graphics/renderer.h"

#include "engine/core/shared.h"
#include "engine/graphics/device.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/offscreen_context.h"
#include "engine/graphics/preloader.h"
#include "engine/graphics/render_target.h"

namespace engine {
namespace {

struct Renderer {
  OffscreenContext context;
  Device device;
  DrawList list;
  Batch batch;

  void Draw(const View& view) {
    batch.Clear();
    list.Paint(view, batch);
    device.Draw(batch, view.screen);
  }
};

}  // namespace

void DrawFrame() {
  // Only a run that shows its frames waits for pictures. Any other must not depend on the pace of threads.
  Shared<Preloader>();
  Shared<Renderer>().Draw(CurrentView());
}

Picture Snapshot() {
  Renderer& renderer = Shared<Renderer>();
  const View view = CurrentView();
  const RenderTarget target(view.screen);
  renderer.Draw(view);
  return target.Read();
}

}  // namespace engine

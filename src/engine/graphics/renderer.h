#pragma once

#include "engine/graphics/picture.h"

namespace engine {

/// Draws the world into the framebuffer that is bound, at the size of `Shared<Screen>()`. It needs a
/// current OpenGL ES 3 context with a stencil buffer, which must outlive the application.
void DrawFrame();

/// The same frame as a picture. With no context current it makes one of its own, which needs no display.
Picture Snapshot();

}  // namespace engine

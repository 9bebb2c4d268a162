#pragma once

namespace interface {

/// Whether some line of the scene's latest conversation is still being typed or read: it ends when the last
/// line has been shown for its time, or clicked past.
bool LinesBeingRead();

}  // namespace interface

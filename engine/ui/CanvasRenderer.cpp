#include "engine/ui/CanvasRenderer.h"

namespace Engine {}  // namespace Engine

#include "engine/ui/CanvasRenderer.h"

#include "engine/core/ComponentRegistry.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(CanvasRenderer)

}  // namespace Engine

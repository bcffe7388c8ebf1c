#include "helper/HelperComponents.h"

#include "engine/core/ComponentRegistry.h"

namespace Vesk::Helper {

using Engine::ComponentRegistry;

// Every component of Vesk Helper, by name.
void RegisterComponents() {
}

}  // namespace Vesk::Helper

#include "localization/LocalizationComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedTextComponent.h"

namespace Vesk::Helper {

using Engine::ComponentRegistry;

// Every component of the localization library, by name.
void RegisterLocalizationComponents() {
    ComponentRegistry::Register<LocalizationManager>("LocalizationManager");
    ComponentRegistry::Register<LocalizedTextComponent>("LocalizedTextComponent");
}

}  // namespace Vesk::Helper

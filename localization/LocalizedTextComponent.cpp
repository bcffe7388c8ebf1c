#include "localization/LocalizedTextComponent.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Vesk::Helper {

void LocalizedTextComponent::Start() {
    textComponent = Engine::Ref<Engine::Text>(GetComponent<Engine::Text>());
    if (!textComponent) {
        Engine::Debug::LogWarning("LocalizedTextComponent on \"" + GameObject().Name() + "\" has no Text to show \"" +
                                  localizedCode + "\" on.");
        return;
    }
    ListenToLanguageChanges();
    UpdateContent();
}

void LocalizedTextComponent::UpdateContent() {
    if (!textComponent) {
        return;
    }
    textComponent->SetText(LocalizationManager::Instance().GetUIStringFromCode(localizedCode, textComponent->GetText()));
}

}  // namespace Vesk::Helper

/*
 * Start finds the Text on its object, subscribes to language changes and fills the text once
 * itself, as the event reports only later changes.
 */
#include "localization/LocalizedTextComponent.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Vesk::Helper {

void LocalizedTextComponent::Start() {
    textComponent = Engine::Ref<Engine::Text>(GetComponent<Engine::Text>());
    if (!textComponent) {
        Engine::Debug::LogWarning("LocalizedTextComponent on \"" + GameObject().Name() + "\" has no Text to show \"" +
                                  localizedCode + "\" on.");
        // Without a Text the view never subscribes.
        return;
    }
    ListenToLanguageChanges();
    UpdateContent();
}

void LocalizedTextComponent::UpdateContent() {
    if (!textComponent) {
        return;
    }
    // The text now shown serves as the default, so a failed look-up writes it back unchanged.
    const std::string& shown = textComponent->GetText();
    textComponent->SetText(LocalizationManager::Instance().GetUIStringFromCode(localizedCode, shown));
}

}  // namespace Vesk::Helper

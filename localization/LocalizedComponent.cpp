#include "localization/LocalizedComponent.h"

namespace Vesk::Helper {

void LocalizedComponent::Describe(Engine::FieldTable& fields) {
    fields.Add("localizedType", &LocalizedComponent::localizedType)
        .Add("localizedCode", &LocalizedComponent::localizedCode)
        .Add("specificColumnName", &LocalizedComponent::specificColumnName)
        .Add("localizedColumnName", &LocalizedComponent::localizedColumnName);
}

void LocalizedComponent::ListenToLanguageChanges() {
    onChangeAction_ = LocalizationManager::Instance().AddFunctionToChangeEvent(*this, [this] { UpdateContent(); });
}

void LocalizedComponent::OnDestroy() {
    // Only a manager that exists can hold the listener: none is made while objects go away.
    LocalizationManager* manager = LocalizationManager::Registered();
    if (manager != nullptr && onChangeAction_ != 0) {
        manager->RemoveFunctionFromChangeEvent(onChangeAction_);
    }
}

}  // namespace Vesk::Helper

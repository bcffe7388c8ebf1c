#pragma once
// Base of the views that show a localized content: the designer sets the table and the row
// code (and, for views that read another column, that column). A view listens to the
// localization manager's change event from its first frame and stops when it is destroyed.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "localization/LocalizationData.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedType.h"

namespace Vesk::Helper {

class LocalizedComponent : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    // Shows the content of the current language.
    virtual void UpdateContent() = 0;

    LocalizedType localizedType = LocalizedType::UI;
    std::string localizedCode;
    bool specificColumnName = false;
    std::string localizedColumnName = std::string(LocalizationData::CONTENT);

protected:
    // The view's set-up on its first frame.
    void Start() override = 0;
    void OnDestroy() override;

    // Makes UpdateContent run on every language change (once the manager exists).
    void ListenToLanguageChanges();

private:
    LocalizationManager::ChangeEvent::Token onChangeAction_ = 0;
};

}  // namespace Vesk::Helper

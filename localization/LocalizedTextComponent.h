#pragma once
// Shows the interface table's "CONTENT" of its code on the UI text of its object, in the current
// language, from its first frame and after every language change. An unknown code leaves the
// text as the designer wrote it (and logs the localization warning).
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "localization/LocalizedComponent.h"

namespace Vesk::Helper {

class LocalizedTextComponent : public LocalizedComponent {
public:
    void UpdateContent() override;

    Engine::Ref<Engine::Text> textComponent;

protected:
    void Start() override;
};

}  // namespace Vesk::Helper

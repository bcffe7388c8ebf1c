#pragma once
// A text placed in the 3D world, to set and to show or hide.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/WorldText.h"

namespace Vesk::Helper::UI {

class TextPoint : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    void SetText(std::string text);
    void SetTextActive(bool active);

private:
    Engine::Ref<Engine::WorldText> textComponent_;
};

}  // namespace Vesk::Helper::UI

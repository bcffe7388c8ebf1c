#pragma once
// The full-screen cover for scene changes: CloseTheater fades the image in and makes it swallow
// touches, OpenTheater fades it out and lets touches through again. Both run on the fader, so
// they finish when the component that waits for them dies first. The first fader to wake lives
// for the whole run; a later one removes its object at once.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace Vesk::Helper::UI {

class FaderUI : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    // The registered fader, or null.
    static FaderUI* Instance() { return instance_.Get(); }

    // Blocks touches at once, fades the cover in; ends when it is opaque (after fadeTime).
    Engine::Routine CloseTheater();
    // Fades the cover out after `delay`; ends, letting touches through, after delay + fadeTime.
    Engine::Routine OpenTheater(float delay);

    Engine::Ref<Engine::Image> faderImage;
    float fadeTime = 0.25f;

protected:
    void Awake() override;

private:
    inline static Engine::Ref<FaderUI> instance_;
};

}  // namespace Vesk::Helper::UI

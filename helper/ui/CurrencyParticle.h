#pragma once
// One flying copy of a currency icon: from a point it bursts out a little, then speeds to its
// target, hides and reports its arrival.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vesk::Helper::UI {

class CurrencyParticle : public Engine::Component {
public:
    static constexpr float MaxStartDelay = 0.1f;
    static constexpr float BurstRadius = 100.0f;
    static constexpr float MinLegDuration = 0.35f;
    static constexpr float MaxLegDuration = 0.6f;

    // Takes its rectangle and image, hides the image, zero rotation and depth.
    void Init();
    // Destination, as an anchored position.
    void SetTargetPosition(Engine::Vector2 targetPosition) { targetPosition_ = targetPosition; }
    // (Re)starts the flight from firstPosition.
    void Travel(Engine::Vector2 firstPosition);

    Engine::Event<> OnArrived;

private:
    Engine::Routine TravelProcess(Engine::Vector2 firstPosition);

    Engine::RoutineHandle travelCo_;
    Engine::Ref<Engine::RectTransform> rectTransform_;
    Engine::Ref<Engine::Image> image_;
    Engine::Vector2 targetPosition_;
};

}  // namespace Vesk::Helper::UI

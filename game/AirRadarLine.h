#pragma once
// The radar's sweep line: every blip it passes over is lit to full opacity again. Its motion (a
// sweep round the map) is the designer's, for example a Rotator; it needs a trigger collider.
#include "engine/core/Component.h"

class AirRadarLine : public Engine::Component {
public:
    void OnTriggerEnter(Engine::Collider& other) override;
};

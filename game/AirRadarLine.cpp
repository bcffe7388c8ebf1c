/*
 * Colliders without an AirRadarIndicator are ignored; a touched blip starts fading again from
 * full.
 */
#include "game/AirRadarLine.h"

#include "engine/physics/Collider.h"
#include "game/AirRadarIndicator.h"

void AirRadarLine::OnTriggerEnter(Engine::Collider& other) {
    if (auto* blip = other.GetComponent<AirRadarIndicator>()) {
        blip->FullOpacity();
    }
}

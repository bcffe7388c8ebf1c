#pragma once
// One radar blip: it places itself on the map relative to the map's centre object, fades out
// continuously until the sweep line lights it again, and launches a player missile at its target
// when tapped. The first blip made in a radar phase of the run carries the tutorial hand.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

class AirRadarIndicator : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    // Lights the blip fully; it fades from there.
    void FullOpacity();
    float Opacity() const { return _opacity; }
    bool HasHand() const { return _hand; }

    void OnPointerTap() override;

    // The object the blip tracks and the map's centre object, both set by AirRadar.
    Engine::Ref<Engine::Transform> Target;
    Engine::Ref<Engine::Transform> Main;
    // The radar tutorial hand has been shown in this run of the application (scene loads keep it).
    static inline bool Tutorial = false;

protected:
    void Start() override;
    void Update() override;

private:
    void PlaceOnMap();
    void Fade();
    void PointHandAtBlip();
    void HideHand();

    // Map units per world unit.
    float _locationMultiplier = 0.1f;
    // Opacity lost per second.
    float _opacityDecrement = 1.0f;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    // Kept in 0..1.
    float _opacity = 0.0f;
    bool _hand = false;
};

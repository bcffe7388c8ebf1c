#pragma once
// Where a component and a scene object stand in their lifecycles, one state each; World moves
// them from state to state.
#include <cstdint>

namespace Engine {

// Component: Created -> Awake <-> Enabled -> Started <-> Disabled, and Destroyed from any state.
enum class ComponentState : std::uint8_t {
    Created,    // Awake has not run (the object is inactive or still being built)
    Awake,      // Awake ran; not enabled, Start not run
    Enabled,    // OnEnable ran; Start comes at the next start phase
    Started,    // Start ran and the component is enabled: it gets the per-frame calls
    Disabled,   // Start ran, then the component or its object stopped being active
    Destroyed,  // OnDestroy ran (if Awake had); it is gone at the end of the frame
};

// Scene object: Building (inside a creation batch) -> Live -> Destroying; Live from the start
// when made outside a batch.
enum class ObjectState : std::uint8_t {
    Building,  // its hierarchy is being made; it wakes when the outermost batch ends
    Live,
    Destroying,  // being torn down (OnDisable, OnDestroy), gone at the end of the frame
};

}  // namespace Engine

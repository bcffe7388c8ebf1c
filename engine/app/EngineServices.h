#pragma once
// Wires the engine's services together before the first scene loads: the built-in sprites, sounds
// and meshes become named assets, the project's layer names come from assets/layers.json, and a
// press on a UI pointer target does not reach the colliders behind it.
namespace Engine {

class EngineServices {
public:
    EngineServices() = delete;

    // Safe to call more than once.
    static void Install();
};

}  // namespace Engine

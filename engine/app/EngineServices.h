#pragma once
// Registers the engine's shared assets before the first scene loads: the built-in sprites, sounds
// and meshes become named assets, and the project's layer names come from assets/layers.json.
namespace Engine {

class EngineServices {
public:
    EngineServices() = delete;

    // Safe to call more than once.
    static void Install();
};

}  // namespace Engine

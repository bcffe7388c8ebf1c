/*
 * Registers the built-in assets first and then reads the optional layer table, so a missing or
 * malformed table still leaves the sprites, sounds and meshes registered.
 */
#include "engine/app/EngineServices.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/GameSounds.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/physics/Layers.h"
#include "engine/render/ProceduralMeshes.h"
#include "engine/ui/ProceduralSprites.h"

namespace Engine {
namespace {

// assets/layers.json: {"MousePlane": 8, ...}, names of the user layers by number.
void LoadLayerNames() {
    const auto text = Resources::LoadText("layers");
    if (!text) return;
    // One try covers the whole table: a string where a number belongs throws and ends the loop,
    // keeping the names set before it.
    try {
        const nlohmann::json table = nlohmann::json::parse(*text);
        for (const auto& [name, layer] : table.items()) {
            Layers::SetLayerName(layer.get<int>(), name);
        }
    } catch (const std::exception& error) {
        Debug::LogError("assets/layers.json: " + std::string(error.what()));
    }
}

}  // namespace

void EngineServices::Install() {
    ProceduralSprites::RegisterAll();
    GameSounds::RegisterAll();
    ProceduralMeshes::RegisterAll();
    LoadLayerNames();
}

}  // namespace Engine

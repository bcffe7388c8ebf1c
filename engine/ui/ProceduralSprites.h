#pragma once
// The game's pictures, drawn in code with anti-aliased edges (coverage from signed distances)
// and registered as sprites (and their textures) by name:
//   "crosshair_bar"   a white ring, for radially filled crosshair bars
//   "radar_disc"      a translucent green disc with range rings and a cross
//   "radar_sweep"     a bright line from the centre up with a fading trail behind it
//   "blip_enemy"      a red dot with a glow;  "blip_ally"  the same in green
//   "tutorial_hand"   a white pointing hand with a dark outline, pivot at the finger tip
//   "badge"           a gold star on a round medal
//   "button"          a white rounded rectangle with a soft lower shade (tinted by the image colour)
//   "currency_icon"   a gold coin
//   "warning_overlay" red edges fading to a clear centre
//   "white"           a plain white square
#include <array>
#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"

namespace Engine {

class ProceduralSprites {
public:
    ProceduralSprites() = delete;

    static constexpr std::array<std::string_view, 11> Names = {
        "crosshair_bar", "radar_disc", "radar_sweep",   "blip_enemy",      "blip_ally", "tutorial_hand",
        "badge",         "button",     "currency_icon", "warning_overlay", "white"};

    // Draws one picture by name; null for an unknown name.
    static std::shared_ptr<Sprite> Make(std::string_view name);
    // Draws and registers every picture (again, replacing earlier ones).
    static void RegisterAll();
};

}  // namespace Engine

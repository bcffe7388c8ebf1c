#pragma once
// The game's low-poly, flat-shaded, vertex-coloured meshes, made in code. Each is built once and
// shared. Jets and missiles point along +Z with +Y up, about 1 unit = 1 metre; the player jet is
// the cockpit view (nose, dashboard and canopy frame around a camera at the origin).
#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"

namespace Engine {

class ProceduralMeshes {
public:
    ProceduralMeshes() = delete;

    // A unit cube centred on the origin, white (tint it with the material colour).
    static std::shared_ptr<Mesh> Cube();
    // A unit quad in the XY plane facing -Z, centred on the origin.
    static std::shared_ptr<Mesh> Quad();
    // The player's cockpit: a camera at the origin looks along +Z over the dashboard.
    static std::shared_ptr<Mesh> PlayerCockpit();
    // The player jet seen from outside (for the fly-away and the radar phase).
    static std::shared_ptr<Mesh> PlayerJet();
    static std::shared_ptr<Mesh> EnemyJet();
    static std::shared_ptr<Mesh> Missile();
    // A soft clump of faceted balls, about 10 units across.
    static std::shared_ptr<Mesh> CloudPuff();
    // A faceted sea, `size` units square around the origin at y = 0.
    static std::shared_ptr<Mesh> Sea(float size = 2000.0f);
    // A large unlit dome whose colour runs from the horizon colour up to the zenith colour.
    static std::shared_ptr<Mesh> SkyDome(Color horizon, Color zenith, float radius = 900.0f);

    // The names scene files use: "Cube", "Quad", "PlayerCockpit", "PlayerJet", "EnemyJet",
    // "Missile", "CloudPuff", "Sea" and "SkyDome" (a clear day's blue).
    static std::shared_ptr<Mesh> Find(std::string_view name);
    // Makes the meshes known to the asset registry by those names, built on first use.
    static void RegisterAll();
};

}  // namespace Engine

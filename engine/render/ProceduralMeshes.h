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
    // A faceted sea, `size` units square around the origin with gentle swells a little above
    // y = 0. Its facets are SeaFacetSize units across out to SeaFacetSize * 15 from the centre
    // and then grow by a sixth per row towards the edge, so a jet low over the middle sees
    // small facets while the whole sea stays within a few thousand triangles.
    static constexpr float SeaFacetSize = 20.0f;
    static std::shared_ptr<Mesh> Sea(float size = 2000.0f);
    // A large unlit dome whose colour runs from the horizon colour up to the zenith colour.
    static std::shared_ptr<Mesh> SkyDome(Color horizon, Color zenith, float radius = 900.0f);
    // A cartoon head about 0.5 units tall, centred on the origin and facing +Z, with eyes whose
    // upper lids close over them through the blend shapes HeadEyeCloseLeft and HeadEyeCloseRight
    // (weight 100: shut).
    static constexpr std::string_view HeadEyeCloseLeft = "EyeClose_L";
    static constexpr std::string_view HeadEyeCloseRight = "EyeClose_R";
    static std::shared_ptr<Mesh> CharacterHead();
    // A clear day's sky colours.
    static constexpr Color DayHorizon{0.80f, 0.89f, 0.98f, 1.0f};
    static constexpr Color DayZenith{0.30f, 0.55f, 0.92f, 1.0f};

    // The names scene files use: "Cube", "Quad", "PlayerCockpit", "PlayerJet", "EnemyJet",
    // "Missile", "CloudPuff", "Sea", "SkyDome" (in the day colours; the SkyDome component
    // picks others) and "CharacterHead".
    static std::shared_ptr<Mesh> Find(std::string_view name);
    // Makes the meshes known to the asset registry by those names, built on first use.
    static void RegisterAll();
};

}  // namespace Engine

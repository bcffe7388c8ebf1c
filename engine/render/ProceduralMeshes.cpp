/*
 * Builds meshes in code from boxes, balls, tubes along z, slabs and single faces, which a
 * MeshBuilder gathers and Build turns into a Mesh. The functions without parameters keep their
 * mesh in a function-local static, so the first call builds it and later calls return the same
 * pointer; a change made to such a mesh shows wherever it is used. The sea and the sky dome depend
 * on their arguments and are built anew on each call. Find maps names to these functions, and
 * RegisterAll hands Find to the asset registry.
 */
#include "engine/render/ProceduralMeshes.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/AssetRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshBuilder.h"

namespace Engine {
namespace {

// Colours baked into the vertices. Some serve several models: kEnemyRed also paints the missile's
// tip, and kDarkGrey the jets' tail pipe, the enemy canopy and the missile's fins, so a change
// here reaches them too.
constexpr Color kWhite{0.95f, 0.96f, 0.98f, 1.0f};
constexpr Color kLightGrey{0.78f, 0.81f, 0.86f, 1.0f};
constexpr Color kDarkGrey{0.22f, 0.24f, 0.28f, 1.0f};
constexpr Color kPanelGrey{0.34f, 0.36f, 0.40f, 1.0f};
constexpr Color kCanopy{0.25f, 0.55f, 0.85f, 1.0f};
constexpr Color kEnemyRed{0.86f, 0.22f, 0.20f, 1.0f};
constexpr Color kEnemyDark{0.30f, 0.16f, 0.16f, 1.0f};
constexpr Color kAccentBlue{0.20f, 0.45f, 0.90f, 1.0f};
constexpr Color kFlame{1.0f, 0.62f, 0.15f, 1.0f};

// The same outline mirrored across x = 0, still clockwise seen from above.
std::vector<Vector2> Mirrored(const std::vector<Vector2>& outline) {
    std::vector<Vector2> mirrored;
    // Negating x alone would turn a clockwise outline anticlockwise, so the points are also taken
    // in reverse. The wing's (0.4, 0.9) comes out last, as (-0.4, 0.9).
    for (auto it = outline.rbegin(); it != outline.rend(); ++it) {
        mirrored.push_back({-it->x, it->y});
    }
    return mirrored;
}

// A fin standing on the slab plane: the outline is in (z, y) seen from +X.
void AddFin(MeshBuilder& builder, const std::vector<Vector2>& outlineZY, float thickness, Color color) {
    // A slab lies in (x, z); turn it up so its y axis becomes x.
    builder.SetPlacement(Matrix4x4::Rotate(Quaternion::Euler(0, 0, 90)));
    // Swapping the pair puts the outline's height on the slab's x, which the quarter turn carries
    // to y, while z stays z. The point (-1.9, 0.3) becomes (0.3, -1.9) here and ends at y = 0.3, z
    // = -1.9.
    std::vector<Vector2> slab;
    for (const Vector2& point : outlineZY) {
        slab.push_back({point.y, point.x});
    }
    std::vector<Vector2> clockwise(slab.rbegin(), slab.rend());
    builder.AddSlab(clockwise, 0.0f, thickness, color);
    // The placement stays in force until it is set again, so it goes back to identity here;
    // otherwise the shapes a caller adds next would be turned as well.
    builder.SetPlacement(Matrix4x4::Identity());
}

// Both jets share this shape and differ in their three colours. The hull runs from z = -3.2 to
// 1.6, where its radius of 0.55 is also the nose cone's base radius, so the two join without a
// step; change them together.
void AddJetBody(MeshBuilder& builder, Color body, Color accent, Color canopy) {
    builder.AddTube(-3.2f, 0.38f, 1.6f, 0.55f, 8, body);
    builder.SetPlacement(Matrix4x4::Identity());
    builder.AddTube(1.6f, 0.55f, 3.6f, 0.0f, 8, accent);
    builder.AddBall({0.0f, 0.45f, 0.9f}, {0.32f, 0.28f, 0.9f}, 0, canopy);
    // Points are (x, z). The wing root at x = 0.4 starts inside the hull, whose radius runs from
    // about 0.44 to 0.53 along it, so no gap shows at the joint. The tail's root at x = 0.3 is
    // sunk in the same way.
    const std::vector<Vector2> wing = {{0.4f, 0.9f}, {3.4f, -0.7f}, {3.4f, -1.2f}, {0.4f, -1.6f}};
    builder.AddSlab(wing, -0.05f, 0.12f, body);
    builder.AddSlab(Mirrored(wing), -0.05f, 0.12f, body);
    const std::vector<Vector2> tail = {{0.3f, -2.2f}, {1.5f, -3.0f}, {1.5f, -3.3f}, {0.3f, -3.3f}};
    builder.AddSlab(tail, 0.0f, 0.08f, body);
    builder.AddSlab(Mirrored(tail), 0.0f, 0.08f, body);
    AddFin(builder, {{-1.9f, 0.3f}, {-3.0f, 1.5f}, {-3.35f, 1.5f}, {-3.3f, 0.3f}}, 0.08f, accent);
    builder.AddTube(-3.45f, 0.3f, -3.2f, 0.36f, 8, kDarkGrey);
}

// Upper limit of the sea's vertex heights: the hash in Sea stays below 1, so heights run from 0 to
// just under 2.5.
constexpr float SeaSwell = 2.5f;

// The sea's grid lines along one axis, from -half to half: SeaFacetSize apart near the centre,
// each gap a sixth wider than the one before beyond that.
std::vector<float> SeaGridLines(float half) {
    // The even part reaches 20 * 15 = 300 units from the centre. The line at 300 is the first to
    // widen the gap, so the next one lies 23.3 units further out.
    constexpr float evenReach = ProceduralMeshes::SeaFacetSize * 15.0f;
    constexpr float growth = 7.0f / 6.0f;
    std::vector<float> positive;
    float gap = ProceduralMeshes::SeaFacetSize;
    // The gap grows inside the body, before x moves on. With half = 1000 this gives 15 even lines
    // up to 300 and 11 wider ones up to about 923; the edge itself is added after the loop.
    for (float x = gap; x < half; x += gap) {
        // A last sliver of a gap joins the one before it.
        if (x + 0.5f * gap > half) break;
        // A line is kept when at least half a gap remains beyond it. With half = 45 the line at 40
        // is dropped, since 40 + 10 > 45, and the last cell runs from 20 to 45.
        positive.push_back(x);
        if (x >= evenReach) gap *= growth;
    }
    positive.push_back(half);
    // Reversing before negating gives the negative side in rising order, so the whole list rises
    // from -half through 0 to half. With half = 1000 that is 27 + 1 + 27 = 55 lines. Sea's winding
    // relies on the rising order.
    std::vector<float> lines(positive.rbegin(), positive.rend());
    for (float& x : lines) x = -x;
    lines.push_back(0.0f);
    lines.insert(lines.end(), positive.begin(), positive.end());
    return lines;
}

}  // namespace

std::shared_ptr<Mesh> ProceduralMeshes::Cube() {
    static const std::shared_ptr<Mesh> mesh = [] {
        MeshBuilder builder;
        builder.AddBox(Vector3::Zero(), Vector3::One(), Color::White());
        return builder.Build("Cube");
    }();
    return mesh;
}

std::shared_ptr<Mesh> ProceduralMeshes::Quad() {
    static const std::shared_ptr<Mesh> mesh = [] {
        MeshBuilder builder;
        // The corners go clockwise as seen from -Z, which makes the face look that way. DrawSprite
        // lists its corners in the same order.
        builder.AddQuad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, Color::White());
        return builder.Build("Quad");
    }();
    return mesh;
}

std::shared_ptr<Mesh> ProceduralMeshes::PlayerCockpit() {
    static const std::shared_ptr<Mesh> mesh = [] {
        MeshBuilder builder;
        // The dashboard: a dark panel low in front of the eye with a lighter top edge and two
        // screens.
        builder.AddBox({0.0f, -0.68f, 0.95f}, {1.6f, 0.6f, 0.5f}, kPanelGrey);
        builder.AddBox({0.0f, -0.37f, 0.72f}, {1.6f, 0.03f, 0.06f}, kLightGrey);
        // The screens are centred at z = 0.69 and 0.02 deep, so they sit just in front of the
        // panel's near face at 0.95 - 0.25 = 0.70.
        builder.AddBox({-0.38f, -0.52f, 0.69f}, {0.34f, 0.2f, 0.02f}, kAccentBlue);
        builder.AddBox({0.38f, -0.52f, 0.69f}, {0.34f, 0.2f, 0.02f}, kAccentBlue);
        // The canopy frame: low side rails and a slim front arch.
        builder.AddBox({-0.85f, -0.42f, 0.9f}, {0.05f, 0.05f, 1.8f}, kLightGrey);
        builder.AddBox({0.85f, -0.42f, 0.9f}, {0.05f, 0.05f, 1.8f}, kLightGrey);
        builder.AddBox({-0.75f, 0.15f, 1.8f}, {0.04f, 1.1f, 0.04f}, kLightGrey);
        builder.AddBox({0.75f, 0.15f, 1.8f}, {0.04f, 1.1f, 0.04f}, kLightGrey);
        // The bar is 1.54 long, so it ends flush with the outer sides of the posts at 0.75 + 0.02
        // on either side.
        builder.AddBox({0.0f, 0.7f, 1.8f}, {1.54f, 0.04f, 0.04f}, kLightGrey);
        // The nose beyond the dashboard, sloping away below the line of sight.
        builder.SetPlacement(Matrix4x4::Translate({0.0f, -0.95f, 1.2f}));
        // Placed last because the translation would also move any shape added after it. The cone's
        // base reaches up to -0.95 + 0.55 = -0.40, under the dashboard's top edge.
        builder.AddTube(0.0f, 0.55f, 3.2f, 0.0f, 8, kLightGrey);
        return builder.Build("PlayerCockpit");
    }();
    return mesh;
}

std::shared_ptr<Mesh> ProceduralMeshes::PlayerJet() {
    static const std::shared_ptr<Mesh> mesh = [] {
        MeshBuilder builder;
        AddJetBody(builder, kWhite, kAccentBlue, kCanopy);
        return builder.Build("PlayerJet");
    }();
    return mesh;
}

std::shared_ptr<Mesh> ProceduralMeshes::EnemyJet() {
    static const std::shared_ptr<Mesh> mesh = [] {
        MeshBuilder builder;
        AddJetBody(builder, kEnemyRed, kEnemyDark, kDarkGrey);
        return builder.Build("EnemyJet");
    }();
    return mesh;
}

std::shared_ptr<Mesh> ProceduralMeshes::Missile() {
    static const std::shared_ptr<Mesh> mesh = [] {
        MeshBuilder builder;
        builder.AddTube(-0.9f, 0.09f, 0.7f, 0.09f, 6, kWhite);
        builder.AddTube(0.7f, 0.09f, 1.0f, 0.0f, 6, kEnemyRed);
        builder.AddTube(-1.0f, 0.06f, -0.9f, 0.08f, 6, kFlame);
        const std::vector<Vector2> fin = {{0.05f, -0.55f}, {0.3f, -0.85f}, {0.3f, -0.95f}, {0.05f, -0.95f}};
        builder.AddSlab(fin, 0.0f, 0.02f, kDarkGrey);
        builder.AddSlab(Mirrored(fin), 0.0f, 0.02f, kDarkGrey);
        // The upright fins cannot use Mirrored, which would flip z here instead of y. The lower
        // one is therefore written out with y negated and its points in the opposite order.
        AddFin(builder, {{-0.55f, 0.05f}, {-0.85f, 0.3f}, {-0.95f, 0.3f}, {-0.95f, 0.05f}}, 0.02f, kDarkGrey);
        AddFin(builder, {{-0.55f, -0.05f}, {-0.95f, -0.05f}, {-0.95f, -0.3f}, {-0.85f, -0.3f}}, 0.02f, kDarkGrey);
        return builder.Build("Missile");
    }();
    return mesh;
}

std::shared_ptr<Mesh> ProceduralMeshes::CloudPuff() {
    static const std::shared_ptr<Mesh> mesh = [] {
        MeshBuilder builder;
        const Color shade{0.9f, 0.93f, 0.97f, 1.0f};
        // The balls overlap, so they read as one clump. Across x they span from -3.0 - 2.4 = -5.4
        // to 3.1 + 2.6 = 5.7.
        builder.AddBall({0.0f, 0.0f, 0.0f}, {3.2f, 2.4f, 2.8f}, 1, Color::White());
        builder.AddBall({-3.0f, -0.6f, 0.4f}, {2.4f, 1.8f, 2.2f}, 1, shade);
        builder.AddBall({3.1f, -0.5f, -0.3f}, {2.6f, 1.9f, 2.3f}, 1, shade);
        builder.AddBall({1.0f, 1.3f, 0.6f}, {2.0f, 1.7f, 1.9f}, 1, Color::White());
        return builder.Build("CloudPuff");
    }();
    return mesh;
}

// Heights and shades come from hashes of the grid indices, so the same size gives the same sea
// each time. The default size yields 54 by 54 cells, or 5832 triangles.
std::shared_ptr<Mesh> ProceduralMeshes::Sea(float size) {
    const std::vector<float> lines = SeaGridLines(size * 0.5f);
    const int count = static_cast<int>(lines.size());
    auto hash = [](int i, int j, std::uint32_t salt) {
        // The casts to unsigned matter: these products overflow, which wraps for unsigned values
        // but is undefined for int. The result lies between 0 and 0.999, and the salt gives
        // heights and shades separate values at the same indices.
        const std::uint32_t h = (static_cast<std::uint32_t>(i) * 73856093u) ^
                                (static_cast<std::uint32_t>(j) * 19349663u) ^ (salt * 83492791u);
        return static_cast<float>((h ^ (h >> 13)) % 1000u) / 1000.0f;
    };
    // Gentle fixed swells tilt the facets so each catches the light a little differently.
    auto point = [&](int i, int j) { return Vector3{lines[i], SeaSwell * hash(i, j, 0), lines[j]}; };
    // Each facet gets a slightly different shade of the one sea colour.
    const Color deep{0.10f, 0.38f, 0.66f, 1.0f};
    const Color light{0.14f, 0.47f, 0.76f, 1.0f};
    auto shade = [&](int i, int j, std::uint32_t half) { return Color::Lerp(deep, light, hash(i, j, 1 + half)); };
    MeshBuilder builder;
    for (int i = 0; i + 1 < count; ++i) {
        for (int j = 0; j + 1 < count; ++j) {
            const Vector3 a = point(i, j);
            const Vector3 b = point(i, j + 1);
            const Vector3 c = point(i + 1, j + 1);
            const Vector3 d = point(i + 1, j);
            // The diagonals alternate like a checkerboard, so no long straight creases line up.
            if ((i + j) % 2 == 0) {
                // In both ways of splitting the cell the triangles run clockwise seen from above,
                // so the facets look up.
                builder.AddTriangle(a, b, c, shade(i, j, 0));
                builder.AddTriangle(a, c, d, shade(i, j, 1));
            } else {
                builder.AddTriangle(a, b, d, shade(i, j, 0));
                builder.AddTriangle(b, c, d, shade(i, j, 1));
            }
        }
    }
    return builder.Build("Sea");
}

std::shared_ptr<Mesh> ProceduralMeshes::SkyDome(Color horizon, Color zenith, float radius) {
    constexpr int slices = 16;
    constexpr int stacks = 6;
    MeshBuilder builder;
    auto point = [radius](int slice, int stack) {
        const float yaw = 2.0f * Mathf::PI * static_cast<float>(slice) / slices;
        // From a little below the horizon (so the sea's edge meets it) up to the top.
        const float pitch = Mathf::Lerp(-0.15f, 0.5f * Mathf::PI, static_cast<float>(stack) / stacks);
        return Vector3{radius * std::cos(pitch) * std::cos(yaw), radius * std::sin(pitch),
                       radius * std::cos(pitch) * std::sin(yaw)};
    };
    auto shade = [&](int stack) {
        // The exponent below 1 moves the colour towards the zenith quickly near the horizon: one
        // sixth of the way up, the blend is already about 0.29 instead of 0.17. The ends stay
        // exact, at 0 and 1.
        return Color::Lerp(horizon, zenith, std::pow(static_cast<float>(stack) / stacks, 0.7f));
    };
    for (int stack = 0; stack < stacks; ++stack) {
        const Color low = shade(stack);
        const Color high = shade(stack + 1);
        for (int slice = 0; slice < slices; ++slice) {
            // Seen from inside: wound so that the faces look inwards.
            builder.AddQuad(point(slice, stack), point(slice + 1, stack), point(slice + 1, stack + 1),
                            point(slice, stack + 1), {low, low, high, high});
        }
    }
    return builder.Build("SkyDome");
}

std::shared_ptr<Mesh> ProceduralMeshes::CharacterHead() {
    static const std::shared_ptr<Mesh> mesh = [] {
        const Color skin{0.96f, 0.76f, 0.60f, 1.0f};
        const Color lid{0.90f, 0.66f, 0.52f, 1.0f};
        const Color hair{0.30f, 0.18f, 0.10f, 1.0f};
        const Color white{0.97f, 0.97f, 0.97f, 1.0f};
        const Color pupil{0.10f, 0.12f, 0.20f, 1.0f};
        MeshBuilder builder;
        builder.AddBall({0.0f, 0.0f, 0.0f}, {0.24f, 0.27f, 0.25f}, 1, skin);
        // The hair is a slightly larger ball moved up and back, so it covers the crown and the
        // back while the skin still comes through at the face.
        builder.AddBall({0.0f, 0.07f, -0.04f}, {0.255f, 0.25f, 0.26f}, 1, hair);
        builder.AddBall({0.0f, -0.04f, 0.245f}, {0.035f, 0.04f, 0.04f}, 0, lid);
        builder.AddBox({0.0f, -0.13f, 0.215f}, {0.09f, 0.018f, 0.03f}, {0.65f, 0.20f, 0.20f, 1.0f});
        constexpr float eyeX = 0.085f;
        constexpr float eyeY = 0.02f;
        for (const float side : {-1.0f, 1.0f}) {
            builder.AddBall({side * eyeX, eyeY, 0.205f}, {0.055f, 0.055f, 0.045f}, 1, white);
            builder.AddBall({side * eyeX, eyeY, 0.245f}, {0.026f, 0.028f, 0.02f}, 0, pupil);
        }
        // The lids, open above the eyes; shutting pulls their lower edge down over the eye.
        constexpr float lidTop = 0.09f;
        constexpr float lidBottom = 0.065f;
        constexpr float shutDrop = 0.11f;
        int lidStart[2] = {0, 0};
        for (int eye = 0; eye < 2; ++eye) {
            const float side = eye == 0 ? -1.0f : 1.0f;
            // A lid's vertices are found later by this range, so nothing else may be added between
            // the two boxes or before end is read. A shape added there would be taken for part of
            // a lid.
            lidStart[eye] = builder.VertexCount();
            builder.AddBox({side * eyeX, (lidTop + lidBottom) * 0.5f, 0.235f}, {0.125f, lidTop - lidBottom, 0.075f},
                           lid);
        }
        const int end = builder.VertexCount();
        std::shared_ptr<Mesh> head = builder.Build("CharacterHead");
        const std::string_view names[2] = {HeadEyeCloseLeft, HeadEyeCloseRight};
        for (int eye = 0; eye < 2; ++eye) {
            BlendShape shape{std::string(names[eye]), std::vector<Vector3>(head->Vertices().size()), {}};
            const int last = eye == 0 ? lidStart[1] : end;
            for (int i = lidStart[eye]; i < last; ++i) {
                // Moving the vertices below the lid's middle at 0.0775 stretches the lid instead
                // of sliding it. The lower edge goes from 0.065 to -0.045, past the bottom of the
                // eye at -0.035, while the upper edge stays at 0.09.
                if (head->Vertices()[static_cast<std::size_t>(i)].y < (lidTop + lidBottom) * 0.5f) {
                    shape.deltaVertices[static_cast<std::size_t>(i)] = {0.0f, -shutDrop, 0.0f};
                }
            }
            head->AddBlendShape(std::move(shape));
        }
        return head;
    }();
    return mesh;
}

// Names must match exactly, including case, and an unknown one gives nullptr. A new mesh needs a
// line here before it can be found by name.
std::shared_ptr<Mesh> ProceduralMeshes::Find(std::string_view name) {
    if (name == "Cube") return Cube();
    if (name == "Quad") return Quad();
    if (name == "PlayerCockpit") return PlayerCockpit();
    if (name == "PlayerJet") return PlayerJet();
    if (name == "EnemyJet") return EnemyJet();
    if (name == "Missile") return Missile();
    if (name == "CloudPuff") return CloudPuff();
    if (name == "Sea") return Sea();
    if (name == "SkyDome") return SkyDome(DayHorizon, DayZenith);
    if (name == "CharacterHead") return CharacterHead();
    return nullptr;
}

// Nothing is built at this point; the registry only receives the function to call.
void ProceduralMeshes::RegisterAll() { AssetRegistry::RegisterLoader<Mesh>(&Find); }

}  // namespace Engine

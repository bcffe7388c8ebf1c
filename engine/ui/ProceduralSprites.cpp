/*
 * Paints small pictures pixel by pixel from signed distance functions and wraps each in a sprite.
 * Draw picks a recipe by name; its lambda measures how far a pixel centre is from a shape,
 * Coverage turns that distance into 0..1 over a one-pixel band, and Over stacks the layers from
 * back to front. Paint runs the lambda over a new texture, so repeated calls share no pixels.
 * RegisterAll does this for the listed names and hands the results to the asset registry.
 */
#include "engine/ui/ProceduralSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/AssetRegistry.h"

namespace Engine {
namespace {

// Distances are in pixels, negative inside.
float Circle(Vector2 p, Vector2 centre, float radius) { return Vector2::Distance(p, centre) - radius; }

// The band reaches halfWidth to both sides of the radius: radius 112 with halfWidth 8 covers 104
// to 120 pixels from the centre.
float Ring(Vector2 p, Vector2 centre, float radius, float halfWidth) {
    return std::fabs(Vector2::Distance(p, centre) - radius) - halfWidth;
}

// The box is shrunk by the radius, measured, then grown back, which rounds the corners. With half
// size {124, 44} and radius 24, the centre gives q = (-100, -20) and so -20 - 24 = -44, the
// distance to the nearest edge. The radius should not exceed either half size.
float RoundedBox(Vector2 p, Vector2 centre, Vector2 halfSize, float radius) {
    const Vector2 q{std::fabs(p.x - centre.x) - halfSize.x + radius, std::fabs(p.y - centre.y) - halfSize.y + radius};
    const Vector2 outside = Vector2::Max(q, Vector2::Zero());
    return outside.Magnitude() + Mathf::Min(Mathf::Max(q.x, q.y), 0.0f) - radius;
}

// Projects p onto the segment and clamps to its ends, which makes the caps round. The ends must
// differ, because the squared length is the divisor.
float Capsule(Vector2 p, Vector2 a, Vector2 b, float radius) {
    const Vector2 ab = b - a;
    const float t = Mathf::Clamp01(Vector2::Dot(p - a, ab) / ab.SqrMagnitude());
    return Vector2::Distance(p, a + ab * t) - radius;
}

// A five-pointed star, approximated as the minimum of the distances to its ten edges, signed by
// whether the point is inside.
float Star(Vector2 p, Vector2 centre, float outer, float inner) {
    Vector2 corners[10];
    for (int i = 0; i < 10; ++i) {
        // Starts at 90 degrees, so corner 0 is an outer tip pointing up; the corners then follow
        // every 36 degrees, outer and inner in turn.
        const float angle = Mathf::PI * 0.5f + static_cast<float>(i) * Mathf::PI / 5.0f;
        const float radius = i % 2 == 0 ? outer : inner;
        corners[i] = centre + Vector2{std::cos(angle), std::sin(angle)} * radius;
    }
    float distance = 1e9f;
    bool inside = false;
    for (int i = 0, j = 9; i < 10; j = i++) {
        const Vector2 a = corners[j];
        const Vector2 b = corners[i];
        distance = Mathf::Min(distance, Capsule(p, a, b, 0.0f));
        // Even-odd test: each edge crossed by a ray from p towards larger x flips the flag. The
        // first condition holds only when the ends lie on different sides of p.y, so b.y - a.y is
        // not zero in the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside ? -distance : distance;
}

// Anti-aliased coverage of a shape from its distance at a pixel centre.
float Coverage(float distance) { return Mathf::Clamp01(0.5f - distance); }

// Paints `over` with coverage onto `under` (straight alpha).
Color Over(Color under, Color over, float coverage) {
    const float a = over.a * coverage;
    const float outA = a + under.a * (1.0f - a);
    // With both layers fully transparent there is no colour to weigh, and the division by outA
    // below would be by zero.
    if (outA <= 0.0f) {
        return Color::Clear();
    }
    // Dividing by outA keeps the colour straight: over a clear pixel the result has the top colour
    // in full and only its alpha carries the coverage, so edges do not darken.
    const auto mix = [&](float top, float bottom) { return (top * a + bottom * under.a * (1.0f - a)) / outA; };
    return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), outA};
}

using Painter = std::function<Color(Vector2)>;

// The painter is called once for each pixel, with the pixel's centre in pixel coordinates. The
// pivot is a fraction of the picture's size, not pixels.
std::shared_ptr<Sprite> Paint(std::string_view name, int width, int height, Vector2 pivot, const Painter& painter) {
    auto texture = std::make_shared<Texture>(width, height);
    texture->SetName(std::string(name));
    auto pixels = texture->EditPixels32();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows are stored one after another: in a picture 64 wide, x = 3, y = 2 is index 131
            // and is sampled at (3.5, 2.5).
            pixels[static_cast<std::size_t>(y * width + x)] =
                Color32(painter({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
        }
    }
    texture->Apply();
    auto sprite = Sprite::Create(texture, Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), pivot);
    sprite->SetName(std::string(name));
    return sprite;
}

constexpr Color Gold{1.0f, 0.78f, 0.2f, 1.0f};
constexpr Color DarkGold{0.75f, 0.5f, 0.08f, 1.0f};

std::shared_ptr<Sprite> Blip(std::string_view name, Color colour) {
    return Paint(name, 64, 64, {0.5f, 0.5f}, [colour](Vector2 p) {
        const float d = Vector2::Distance(p, {32, 32});
        Color glow = colour;
        // The glow is 0.45 up to 14 pixels from the centre and falls to 0 at 30; at 22 it is 0.45
        // * 0.5 = 0.225. The solid dot of radius 13 hides its inner part.
        glow.a = 0.45f * Mathf::Clamp01(1.0f - (d - 14.0f) / 16.0f);
        return Over(d < 30.0f ? glow : Color::Clear(), colour, Coverage(Circle(p, {32, 32}, 13.0f)));
    });
}

std::shared_ptr<Sprite> Hand() {
    // The index finger points up; its tip is the pivot.
    return Paint("tutorial_hand", 128, 160, {0.42f, 0.97f}, [](Vector2 p) {
        const float finger = Capsule(p, {54, 60}, {54, 136}, 13.0f);
        const float palm = RoundedBox(p, {70, 48}, {36, 34}, 16.0f);
        const float knuckles =
            Mathf::Min(Capsule(p, {78, 62}, {78, 86}, 12.0f), Capsule(p, {100, 58}, {100, 78}, 11.0f));
        const float thumb = Capsule(p, {36, 40}, {20, 74}, 11.0f);
        // The minimum of distances is the union of the shapes, so the parts merge into one outline
        // without inner seams.
        const float hand = Mathf::Min(Mathf::Min(finger, palm), Mathf::Min(knuckles, thumb));
        const Color outline{0.1f, 0.1f, 0.12f, 1.0f};
        // Subtracting 4 grows the whole hand by 4 pixels; painted first, it shows as a dark rim
        // around the white shape.
        return Over(Over(Color::Clear(), outline, Coverage(hand - 4.0f)), Color::White(), Coverage(hand));
    });
}

std::shared_ptr<Sprite> Draw(std::string_view name) {
    if (name == "crosshair_bar") {
        return Paint(name, 256, 256, {0.5f, 0.5f}, [](Vector2 p) {
            return Over(Color::Clear(), Color::White(), Coverage(Ring(p, {128, 128}, 112, 8)));
        });
    }
    if (name == "radar_disc") {
        return Paint(name, 512, 512, {0.5f, 0.5f}, [](Vector2 p) {
            const Vector2 c{256, 256};
            const Color face{0.05f, 0.25f, 0.12f, 0.94f};
            const Color line{0.4f, 1.0f, 0.55f, 0.8f};
            Color out = Over(Color::Clear(), face, Coverage(Circle(p, c, 250)));
            // Radius 247 with halfWidth 3 ends at 250, flush with the edge of the face.
            out = Over(out, line, Coverage(Ring(p, c, 247, 3)));
            for (const float radius : {165.0f, 82.0f}) {
                out = Over(out, line, 0.6f * Coverage(Ring(p, c, radius, 1.2f)));
            }
            const float cross =
                Mathf::Min(Capsule(p, {256, 10}, {256, 502}, 1.0f), Capsule(p, {10, 256}, {502, 256}, 1.0f));
            // Multiplying by the circle's coverage cuts the arms off at the rim, since they reach
            // 246 pixels plus their own radius.
            return Over(out, line, 0.5f * Coverage(cross) * Coverage(Circle(p, c, 248)));
        });
    }
    if (name == "radar_sweep") {
        return Paint(name, 512, 512, {0.5f, 0.5f}, [](Vector2 p) {
            const Vector2 d = p - Vector2{256, 256};
            const float radius = d.Magnitude();
            // Angle behind the line (the line points up and turns clockwise), 0..360.
            const float behind = std::fmod(Mathf::Rad2Deg * std::atan2(d.x, d.y) * -1.0f + 360.0f, 360.0f);
            const Color green{0.45f, 1.0f, 0.6f, 1.0f};
            Color trail = green;
            // The trail fades linearly over 60 degrees: 30 degrees behind the line its alpha is
            // 0.5 * 0.5 = 0.25. The last factor trims it to a disc of radius 248.
            trail.a = 0.5f * Mathf::Clamp01(1.0f - behind / 60.0f) * Coverage(radius - 248.0f);
            return Over(trail, green, Coverage(Capsule(p, {256, 256}, {256, 502}, 2.0f)));
        });
    }
    if (name == "blip_enemy") {
        return Blip(name, {1.0f, 0.2f, 0.15f, 1.0f});
    }
    if (name == "blip_ally") {
        return Blip(name, {0.3f, 1.0f, 0.4f, 1.0f});
    }
    if (name == "tutorial_hand") {
        return Hand();
    }
    if (name == "badge") {
        return Paint(name, 256, 256, {0.5f, 0.5f}, [](Vector2 p) {
            const Vector2 c{128, 128};
            Color out = Over(Color::Clear(), DarkGold, Coverage(Circle(p, c, 120)));
            // The smaller disc leaves a 14-pixel rim of the darker gold showing.
            out = Over(out, Gold, Coverage(Circle(p, c, 106)));
            return Over(out, Color::White(), Coverage(Star(p, c, 84, 36)));
        });
    }
    if (name == "button") {
        return Paint(name, 256, 96, {0.5f, 0.5f}, [](Vector2 p) {
            const float box = RoundedBox(p, {128, 48}, {124, 44}, 24);
            const Color shade{0.78f, 0.78f, 0.78f, 1.0f};
            const Color face = p.y < 20.0f ? shade : Color::White();
            return Over(Color::Clear(), face, Coverage(box));
        });
    }
    if (name == "currency_icon") {
        return Paint(name, 128, 128, {0.5f, 0.5f}, [](Vector2 p) {
            const Vector2 c{64, 64};
            Color out = Over(Color::Clear(), DarkGold, Coverage(Circle(p, c, 60)));
            out = Over(out, Gold, Coverage(Circle(p, c, 52)));
            out = Over(out, DarkGold, Coverage(Ring(p, c, 40, 3)));
            return Over(out, DarkGold, Coverage(RoundedBox(p, c, {8, 22}, 4)));
        });
    }
    if (name == "warning_overlay") {
        return Paint(name, 256, 256, {0.5f, 0.5f}, [](Vector2 p) {
            const Vector2 d{std::fabs(p.x - 128.0f) / 128.0f, std::fabs(p.y - 128.0f) / 128.0f};
            // The larger axis decides, so the clear area is square. It stays clear up to 0.55 of
            // the way to the edge; at 0.775 edge is 0.5, and squaring it below gives alpha 0.85 *
            // 0.25, about 0.21.
            const float edge = Mathf::Clamp01((Mathf::Max(d.x, d.y) - 0.55f) / 0.45f);
            return Color{0.9f, 0.05f, 0.05f, 0.85f * edge * edge};
        });
    }
    if (name == "white") {
        return Paint(name, 16, 16, {0.5f, 0.5f}, [](Vector2) { return Color::White(); });
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Sprite> ProceduralSprites::Make(std::string_view name) { return Draw(name); }

void ProceduralSprites::RegisterAll() {
    for (const std::string_view name : Names) {
        // The result is used without a null check, so each entry of Names needs a branch in Draw.
        // The texture is registered first because the sprite pointer is moved away afterwards.
        auto sprite = Draw(name);
        AssetRegistry::Register<Texture>(std::string(name), sprite->GetTexture());
        AssetRegistry::Register<Sprite>(std::string(name), std::move(sprite));
    }
}

}  // namespace Engine

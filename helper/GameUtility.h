#pragma once
// Stateless helpers of the framework: angle and screen-space conversions, random picks, alpha
// changes on colour-bearing components, blend-shape look-up, a camera snapshot and a short
// readable text for counters. They work on their arguments and the engine's global services
// (main camera, screen, pointer, random generator, debug log).
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Texture.h"

namespace Engine {
class Camera;
class Graphic;
class GraphicRaycaster;
class Image;
class RectTransform;
class SkinnedMeshRenderer;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace Engine

namespace Vesk::Helper::World {
class NavMeshAgent;
}

namespace Vesk::Helper {

class GameUtility {
public:
    GameUtility() = delete;

    // A 2D integer grid indexed [x][y]; every column has the same height.
    using IntMatrix = std::vector<std::vector<int>>;

    // A uniform integer in [0, n) skipping `excepts` (ascending, no repeats, each in [0, n)): a
    // draw r from [0, n - k), then r + i for the first i with r + i < excepts[i] (or r + k).
    static int RandomIntExcept(int n, const std::vector<int>& excepts);
    // Clamps an angle to the arc min..max on the circle (arcs through 0 work); in [0, 360).
    static float ClampAngle(float angle, float min, float max);
    // Euler angles (degrees) of the rotation looking from source to target, world up as up.
    static Engine::Vector3 GetLookAtEulerAngles(Engine::Vector3 source, Engine::Vector3 target);
    // The main camera's view of worldPos as an anchored position from the centre of canvasRect.
    static Engine::Vector2 GetCanvasPositionFromWorldPosition(Engine::Vector3 worldPos,
                                                              const Engine::RectTransform& canvasRect);
    // The pointer's world point through the main camera at the camera's depth, with z replaced.
    static Engine::Vector3 MouseWorldPosition(float z);
    // "999", "1.23K", "12.3M", "123B", ... (three digits cut, not rounded, and a suffix).
    static std::string FormatFloatToReadableString(float value);

    // Replace the alpha of the colour, keeping red, green and blue; no clamping.
    static void ChangeAlphaSprite(Engine::SpriteRenderer& sprite, float alpha);
    static void ChangeAlphaImage(Engine::Image& image, float alpha);
    static void ChangeAlphaMaskableGraphic(Engine::Graphic& image, float alpha);
    static void ChangeAlphaText(Engine::Text& text, float alpha);

    // The first blend shape of the renderer's mesh with exactly that name; -1 for none.
    static int GetBSIndexByName(const Engine::SkinnedMeshRenderer& faceMeshRenderer, std::string_view bsName);
    // A snapshot of what the camera sees, at screen size, RGB without alpha; the render target
    // used is released before returning.
    static Engine::Texture GetCameraTexture(Engine::Camera& camera);

    // The grid to the debug log, rows from the highest y down, each cell followed by " ", each
    // row by "\r\n".
    static void PrintMatrix(const IntMatrix& matrix);
    // Four-way fill of the cells equal to prevV connected to (x, y) with newV (prevV != newV);
    // iterative, so any grid size is safe.
    static void FloodFillMatrix(IntMatrix& mat, int x, int y, int prevV, int newV);
    static void Print(std::string_view message);
    // The main camera's screen point of worldPosition in 0..1 of the screen.
    static Engine::Vector2 GetScreenRatioOfWorldPosition(Engine::Vector3 worldPosition);
    static float GetAspectRatio();
    // start .. start + count - 1 ordered by a random key each (stable for equal keys).
    static std::vector<int> GetNonRepeatingArray(int start, int count);
    // Each channel, scaled by 255 and truncated, differs by at most threshold.
    static bool ApproximatelyColor(Engine::Color color1, Engine::Color color2, int threshold);
    // The first key, in key-code order, that went down this frame; none when no key did.
    static std::optional<Engine::KeyCode> GetPressedKey();
    // "x y z".
    static std::string GetDetailedVector3String(Engine::Vector3 vector3);
    // While the target is farther than minDistance from the agent in the XZ plane, sends the agent
    // to the target's position and waits 0.2 s; ends at once when within reach, or when the agent
    // or the target is gone.
    static Engine::Routine AgentFollowTarget(World::NavMeshAgent& agent, const Engine::Transform& target,
                                             float minDistance);
    static float CalculateLengthOfPath(const std::vector<Engine::Vector3>& corners);
    static float DistanceXZ(Engine::Vector3 posA, Engine::Vector3 posB);
    // atan2(dir.y, dir.x) in degrees.
    static float DirectionToAngle(Engine::Vector2 dir);
    // The heading from p1 to p2 in the XZ plane, degrees from +x toward +z.
    static float GetAngleFromTwoPoints(Engine::Vector3 p1, Engine::Vector3 p2);
    static Engine::Vector3 RadianToVector3(float radian);
    static Engine::Vector3 DegreeToVector3(float degree);
    // The text, upper-cased by the case rules of the device's language, is a contiguous part of
    // "ABCDEFGHIJKLMNOPQRSTUVWXYZ".
    static bool IsStringLetter(std::string_view text);
    static int RandomOneOrZero();
    static int RandomMinusOrPlus();
    // min .. min + length - 1, shuffled.
    static std::vector<int> GetRandomOrderedIntArray(int min, int length);
    // Forward Fisher-Yates with the engine's random generator.
    template <class T>
    static void Shuffle(std::vector<T>& ts);
    // Of the UI targets under the pointer, in the ray caster's order, the first whose object has
    // that tag / name: its rectangle transform, or null.
    static Engine::RectTransform* GetUIElementOnMouse(const Engine::GraphicRaycaster& gr, std::string_view tag);
    static Engine::RectTransform* GetUIElementOnMouseByName(const Engine::GraphicRaycaster& gr,
                                                            std::string_view objectName);
};

template <class T>
void GameUtility::Shuffle(std::vector<T>& ts) {
    const int n = static_cast<int>(ts.size());
    for (int i = 0; i + 1 < n; ++i) {
        const int j = Engine::Random::Range(i, n);
        std::swap(ts[static_cast<std::size_t>(i)], ts[static_cast<std::size_t>(j)]);
    }
}

}  // namespace Vesk::Helper

/*
 * Carries out stateless helpers that keep nothing of their own between calls, so they need no
 * order of calls. Conversions through the main camera go through MainCamera, which throws when
 * there is none; screen size and pointer are read afresh at each use. The alpha setters for UI
 * graphics share ReplaceAlpha, and the two pointer look-ups share FirstUIElementOnMouse and differ
 * only in their test. Helpers for the ground plane work in x and z and ignore y. AgentFollowTarget
 * is a routine that runs on across frames, while the others finish within the call.
 */
#include "helper/GameUtility.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <string>

#include <fmt/format.h>

#include "base/Culture.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineAwaiters.h"
#include "engine/core/SystemLanguage.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeNames.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#ifndef AC_NO_NAVIGATION
#include "helper/world/NavMeshAgent.h"
#endif

namespace Vesk::Helper {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// Into [0, 360); the remainder of a tiny negative angle would round up to 360.
float ReduceAngle(float degrees) {
    // Flooring, unlike truncation, also lifts negative angles: -30 / 360 floors to -1, so one turn
    // is added and 330 results; 750 floors to 2 turns and gives 30.
    const float reduced = degrees - std::floor(degrees / 360.0f) * 360.0f;
    return reduced >= 360.0f ? 0.0f : reduced;
}

// Turns an absent camera into an exception, so callers can use the reference without a null test.
// The camera is looked up on every call, so a change of main camera takes effect at once.
Engine::Camera& MainCamera() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        throw Engine::MissingReferenceException("There is no main camera.");
    }
    return *camera;
}

// Converted to float so that the ratios below are not integer divisions: 1920 / 1080 must give
// about 1.78, not 1.
float ScreenWidth() { return static_cast<float>(Engine::Screen::Width()); }
float ScreenHeight() { return static_cast<float>(Engine::Screen::Height()); }

// The colour is a local copy, so the graphic changes only at SetColor.
void ReplaceAlpha(Engine::Graphic& graphic, float alpha) {
    Engine::Color color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
}

// Tests the objects hit under the pointer in turn and stops at the first match; a hit in front
// that fails the test does not hide one behind it. Null when nothing matches or nothing is hit.
template <class Match>
Engine::RectTransform* FirstUIElementOnMouse(const Engine::GraphicRaycaster& gr, Match match) {
    std::vector<Engine::Graphic*> hits;
    const Vector3 pointer = Engine::Input::MousePosition();
    gr.Raycast(Vector2(pointer.x, pointer.y), hits);
    for (Engine::Graphic* hit : hits) {
        if (match(hit->GameObject())) {
            return hit->GetComponent<Engine::RectTransform>();
        }
    }
    return nullptr;
}

}  // namespace

// Each excluded value that the shifted draw reaches moves it up by one, which is why the list must
// ascend. Example: n = 5 without {1, 3} draws r from 0..2; 0 stays 0, 1 passes the 1 and becomes
// 2, and 2 passes both and becomes 4.
int GameUtility::RandomIntExcept(int n, const std::vector<int>& excepts) {
    const int k = static_cast<int>(excepts.size());
    const int r = Engine::Random::Range(0, n - k);
    int i = 0;
    while (i < k && r + i >= excepts[static_cast<std::size_t>(i)]) {
        ++i;
    }
    return r + i;
}

float GameUtility::ClampAngle(float angle, float min, float max) {
    angle = ReduceAngle(angle);
    min = ReduceAngle(min);
    max = ReduceAngle(max);
    // Each bound is compared on the half circle: values above 180 are shifted down by 180, and
    // the comparison turns round when exactly one of the two was shifted.
    const auto half = [](float degrees) { return degrees > 180.0f ? degrees - 180.0f : degrees; };
    // Example: 100 clamped to the arc 350..20. Only min is above 180, so the test is turned round:
    // 100 < 170 holds and 100 counts as past min. Against max nothing is shifted, 100 < 20 fails,
    // and the result is 20. An angle of 10 passes both tests and stays.
    bool inverse = (angle > 180.0f) != (min > 180.0f);
    if (!(inverse ? half(angle) < half(min) : half(angle) > half(min))) {
        angle = min;
    }
    // Worked out again, because angle may just have become min, which can lie on the other half
    // circle.
    inverse = (angle > 180.0f) != (max > 180.0f);
    if (!(inverse ? half(angle) > half(max) : half(angle) < half(max))) {
        angle = max;
    }
    return angle;
}

Vector3 GameUtility::GetLookAtEulerAngles(Vector3 source, Vector3 target) {
    return Engine::Quaternion::LookRotation(target - source, Vector3::Up()).EulerAngles();
}

// Viewport coordinates run from 0 to 1 across the view, so subtracting half the size moves the
// origin to the centre. Example: viewport x 0.75 on a canvas 800 wide gives 600 - 400 = 200.
Vector2 GameUtility::GetCanvasPositionFromWorldPosition(Vector3 worldPos, const Engine::RectTransform& canvasRect) {
    const Vector3 viewport = MainCamera().WorldToViewportPoint(worldPos);
    const Engine::Rect rect = canvasRect.GetRect();
    return {viewport.x * rect.width - rect.width * 0.5f, viewport.y * rect.height - rect.height * 0.5f};
}

Vector3 GameUtility::MouseWorldPosition(float z) {
    const Engine::Camera& camera = MainCamera();
    const Vector3 pointer = Engine::Input::MousePosition();
    const Vector3 world = camera.ScreenToWorldPoint(Vector3(pointer.x, pointer.y, camera.Transform().Position().z));
    return {world.x, world.y, z};
}

std::string GameUtility::FormatFloatToReadableString(float value) {
    // Infinities and NaN have no digits to pick out by position below.
    if (!std::isfinite(value)) {
        return "0";
    }
    // Negative numbers of any size also end here, so -1500 reads "-1500" without a suffix.
    if (value < 1000.0f) {
        const double whole = std::trunc(static_cast<double>(value));
        // -0.5 truncates to negative zero, which equals 0.0 but would be formatted as "-0".
        return whole == 0.0 ? "0" : fmt::format("{:.0f}", whole);
    }
    // Seven significant digits, as single precision writes itself: "d.dddddde+XX". The digits,
    // the quotient and the suffix all come from this rounded value, so that a value rounding up
    // to the next power of ten (1e11 as a float, 99999997952) reads 100B, not 10.0B.
    const std::string scientific = fmt::format("{:.6e}", value);
    double rounded = 0.0;
    std::from_chars(scientific.data(), scientific.data() + scientific.size(), rounded);
    // Index 1 holds the point, so these are the first three digits. Example: 12345 is written
    // "1.234500e+04" and gives "123"; its quotient 12.345 puts the point after two digits, for
    // "12.3K".
    std::string text{scientific[0], scientific[2], scientific[3]};

    const auto roundedFloat = static_cast<float>(rounded);
    double quotient = rounded / 1000.0;
    // The quotient only decides where the point goes; the digits shown come from the text. From
    // 100 up, all three digits are whole and no point is needed.
    while (quotient >= 1000.0) {
        quotient /= 1000.0;
    }
    const char* suffix = roundedFloat >= 1e15f   ? "Q"
                         : roundedFloat >= 1e12f ? "T"
                         : roundedFloat >= 1e9f  ? "B"
                         : roundedFloat >= 1e6f  ? "M"
                                                 : "K";
    // From 10^18 on the largest suffix stays and no point goes in.
    if (roundedFloat < 1e18f) {
        if (quotient < 10.0) {
            text.insert(1, ".");
        } else if (quotient < 100.0) {
            text.insert(2, ".");
        }
    }
    return text + suffix;
}

// A sprite renderer has its own colour accessors and is not passed as a Graphic, so this does not
// go through ReplaceAlpha.
void GameUtility::ChangeAlphaSprite(Engine::SpriteRenderer& sprite, float alpha) {
    Engine::Color color = sprite.Color();
    color.a = alpha;
    sprite.SetColor(color);
}

void GameUtility::ChangeAlphaImage(Engine::Image& image, float alpha) { ReplaceAlpha(image, alpha); }

void GameUtility::ChangeAlphaMaskableGraphic(Engine::Graphic& image, float alpha) { ReplaceAlpha(image, alpha); }

void GameUtility::ChangeAlphaText(Engine::Text& text, float alpha) { ReplaceAlpha(text, alpha); }

int GameUtility::GetBSIndexByName(const Engine::SkinnedMeshRenderer& faceMeshRenderer, std::string_view bsName) {
    const std::shared_ptr<Engine::Mesh>& mesh = faceMeshRenderer.SharedMesh();
    // A renderer without a mesh answers like one whose mesh lacks the name.
    if (!mesh) {
        return -1;
    }
    for (int i = 0; i < mesh->BlendShapeCount(); ++i) {
        if (mesh->GetBlendShapeName(i) == bsName) {
            return i;
        }
    }
    return -1;
}

Engine::Texture GameUtility::GetCameraTexture(Engine::Camera& camera) {
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    Engine::RenderTexture target(width, height, 24);
    Engine::Texture texture(width, height, Engine::TextureFormat::RGB24);
    // The camera and the active target are cleared on every way out, before the target goes.
    struct Release {
        Engine::Camera& camera;
        ~Release() {
            camera.SetTargetTexture(nullptr);
            Engine::RenderTexture::SetActive(nullptr);
        }
    } release{camera};
    // This replaces any target the camera had, and release sets it to null; a caller that renders
    // to its own target must set it again afterwards.
    camera.SetTargetTexture(&target);
    camera.Render();
    Engine::RenderTexture::SetActive(&target);
    texture.ReadPixels(Engine::Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    texture.Apply();
    return texture;
}

void GameUtility::PrintMatrix(const IntMatrix& matrix) {
    std::size_t rows = 0;
    for (const std::vector<int>& column : matrix) {
        rows = std::max(rows, column.size());
    }
    std::string text;
    // The test comes before the decrement, so the unsigned y runs from rows - 1 down to 0 and an
    // empty grid prints no rows.
    for (std::size_t y = rows; y-- > 0;) {
        for (const std::vector<int>& column : matrix) {
            // A column too short for this row adds no placeholder, so the cells after it move one
            // place left.
            if (y < column.size()) {
                fmt::format_to(std::back_inserter(text), "{} ", column[y]);
            }
        }
        text += "\r\n";
    }
    Engine::Debug::Log(text);
}

void GameUtility::FloodFillMatrix(IntMatrix& mat, int x, int y, int prevV, int newV) {
    // With equal values a filled cell would still match prevV and be queued again without end.
    if (prevV == newV) {
        return;
    }
    // Tests and marks a cell in one step. As it is marked before it is queued, a second neighbour
    // finds it changed and no cell is queued twice. Negative coordinates are rejected before the
    // casts, which would turn them into huge indices.
    const auto fill = [&mat, prevV, newV](int atX, int atY) {
        if (atX < 0 || atY < 0 || static_cast<std::size_t>(atX) >= mat.size()) {
            return false;
        }
        std::vector<int>& column = mat[static_cast<std::size_t>(atX)];
        if (static_cast<std::size_t>(atY) >= column.size() || column[static_cast<std::size_t>(atY)] != prevV) {
            return false;
        }
        column[static_cast<std::size_t>(atY)] = newV;
        return true;
    };
    // Breadth first: the pending cells stay few (a front across the region), however large it is.
    std::deque<std::pair<int, int>> pending;
    if (fill(x, y)) {
        pending.emplace_back(x, y);
    }
    while (!pending.empty()) {
        const auto [atX, atY] = pending.front();
        pending.pop_front();
        for (const auto& [nextX, nextY] :
             {std::pair{atX + 1, atY}, std::pair{atX - 1, atY}, std::pair{atX, atY + 1}, std::pair{atX, atY - 1}}) {
            if (fill(nextX, nextY)) {
                pending.emplace_back(nextX, nextY);
            }
        }
    }
}

void GameUtility::Print(std::string_view message) { Engine::Debug::Log(message); }

// Not clamped: a point outside the screen gives values below 0 or above 1.
Vector2 GameUtility::GetScreenRatioOfWorldPosition(Vector3 worldPosition) {
    const Vector3 screen = MainCamera().WorldToScreenPoint(worldPosition);
    return {screen.x / ScreenWidth(), screen.y / ScreenHeight()};
}

float GameUtility::GetAspectRatio() { return ScreenWidth() / ScreenHeight(); }

std::vector<int> GameUtility::GetNonRepeatingArray(int start, int count) {
    std::vector<std::pair<int, int>> keyed;
    // A negative count would become a huge size in the cast; as 0 it leads to an empty result.
    keyed.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        keyed.emplace_back(Engine::Random::Range(start, start + count), start + i);
    }
    // Only the keys are compared. Example: start 5, count 3 with keys 7, 5, 7 gives 6, 5, 7; the
    // tied values keep their ascending order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> values;
    values.reserve(keyed.size());
    for (const auto& [key, value] : keyed) {
        values.push_back(value);
    }
    return values;
}

bool GameUtility::ApproximatelyColor(Engine::Color color1, Engine::Color color2, int threshold) {
    const auto close = [threshold](float a, float b) {
        // Example: 0.5 becomes 127 and 0.503 becomes 128, so they match at threshold 1 but not at
        // 0.
        return std::abs(static_cast<int>(a * 255.0f) - static_cast<int>(b * 255.0f)) <= threshold;
    };
    return close(color1.r, color2.r) && close(color1.g, color2.g) && close(color1.b, color2.b) &&
           close(color1.a, color2.a);
}

std::optional<Engine::KeyCode> GameUtility::GetPressedKey() {
    static constexpr auto keys = Engine::Enumerators<Engine::KeyCode>();
    for (const Engine::EnumeratorEntry& key : keys) {
        const auto code = static_cast<Engine::KeyCode>(key.value);
        if (Engine::Input::GetKeyDown(code)) {
            return code;
        }
    }
    return std::nullopt;
}

std::string GameUtility::GetDetailedVector3String(Vector3 vector3) {
    return fmt::format("{} {} {}", vector3.x, vector3.y, vector3.z);
}

#ifndef AC_NO_NAVIGATION
Engine::Routine GameUtility::AgentFollowTarget(World::NavMeshAgent& agent, const Engine::Transform& target,
                                               float minDistance) {
    constexpr float RepathSeconds = 0.2f;
    const Engine::Ref<World::NavMeshAgent> follower(agent);
    const Engine::Ref<const Engine::Transform> followed(&target);
    // Both references are tested again after each wait, since either object may go away meanwhile,
    // and && stops before a missing one is read.
    while (follower && followed && DistanceXZ(followed->Position(), follower->Transform().Position()) > minDistance) {
        follower->SetDestination(followed->Position());
        co_await Engine::Seconds(RepathSeconds);
    }
}
#endif

float GameUtility::CalculateLengthOfPath(const std::vector<Vector3>& corners) {
    float length = 0.0f;
    // Starts at the second corner, so a path of no corners or one has length 0.
    for (std::size_t i = 1; i < corners.size(); ++i) {
        length += Vector3::Distance(corners[i - 1], corners[i]);
    }
    return length;
}

// Example: (0, 5, 0) and (3, 9, 4) are 5 apart, the height difference being dropped.
float GameUtility::DistanceXZ(Vector3 posA, Vector3 posB) {
    return Vector3::Distance(Vector3(posA.x, 0.0f, posA.z), Vector3(posB.x, 0.0f, posB.z));
}

float GameUtility::DirectionToAngle(Vector2 dir) { return std::atan2(dir.y, dir.x) * Engine::Mathf::Rad2Deg; }

// Lies in -180..180, unlike the 0..360 of ClampAngle.
float GameUtility::GetAngleFromTwoPoints(Vector3 p1, Vector3 p2) {
    return std::atan2(p2.z - p1.z, p2.x - p1.x) * Engine::Mathf::Rad2Deg;
}

// A unit vector in the XZ plane, measured from +x toward +z as in GetAngleFromTwoPoints, so 90
// degrees points along +z.
Vector3 GameUtility::RadianToVector3(float radian) { return {std::cos(radian), 0.0f, std::sin(radian)}; }

Vector3 GameUtility::DegreeToVector3(float degree) { return RadianToVector3(degree * Engine::Mathf::Deg2Rad); }

bool GameUtility::IsStringLetter(std::string_view text) {
    static constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const Base::Culture& deviceLanguage = Base::Culture::FromLocaleName(Engine::SystemLanguage::Current());
    // A run of letters must be in alphabetical sequence: "abc" passes, "ac" does not. An empty
    // text is found at position 0 and passes. Under Turkish case rules "i" becomes a dotted
    // capital, which is not in the list.
    return letters.find(deviceLanguage.ToUpper(text)) != std::string_view::npos;
}

int GameUtility::RandomOneOrZero() { return Engine::Random::Value() > 0.5f ? 1 : 0; }

// The upper half of the draw gives -1 here, while it gives 1 in RandomOneOrZero.
int GameUtility::RandomMinusOrPlus() { return Engine::Random::Value() > 0.5f ? -1 : 1; }

std::vector<int> GameUtility::GetRandomOrderedIntArray(int min, int length) {
    std::vector<int> values;
    values.reserve(static_cast<std::size_t>(std::max(length, 0)));
    for (int i = 0; i < length; ++i) {
        values.push_back(min + i);
    }
    // Swapping in place needs no sort keys, so there are no ties as in GetNonRepeatingArray.
    Shuffle(values);
    return values;
}

Engine::RectTransform* GameUtility::GetUIElementOnMouse(const Engine::GraphicRaycaster& gr, std::string_view tag) {
    return FirstUIElementOnMouse(gr, [tag](const Engine::GameObject& object) { return object.CompareTag(tag); });
}

Engine::RectTransform* GameUtility::GetUIElementOnMouseByName(const Engine::GraphicRaycaster& gr,
                                                              std::string_view objectName) {
    return FirstUIElementOnMouse(
        gr, [objectName](const Engine::GameObject& object) { return object.Name() == objectName; });
}

}  // namespace Vesk::Helper

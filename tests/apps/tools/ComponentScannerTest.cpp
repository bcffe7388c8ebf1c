/*
 * Feeds small C++ snippets to a component scanner and checks which classes it reports as
 * components and which of those it marks placeable. The table test joins a shared set of engine
 * base classes with one snippet per case and runs both through the Scan helper, which reduces the
 * scanner's results to name and flag. The second test uses the scanner directly, because it also
 * checks file and line. Sources are scanned first and Components() is asked afterwards, so a base
 * may come from a different source than the class derived from it.
 */
#include "apps/tools/ComponentScanner.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// The part of a ComponentClass that the table compares. The stream operator lets a failed
// comparison print readable names instead of raw bytes.
struct Found {
    std::string name;
    bool placeable;
    bool operator==(const Found&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Found& found) {
        return out << found.name << (found.placeable ? "" : " (not placeable)");
    }
};

// Uses a fresh scanner per call, so classes from one case cannot leak into the next. The sources
// share one file name, which is harmless here because the file and line are dropped from the
// result.
std::vector<Found> Scan(const std::vector<std::string>& sources) {
    Tools::ComponentScanner scanner;
    for (const std::string& source : sources) {
        scanner.Scan(source, "test.h");
    }
    std::vector<Found> found;
    for (const Tools::ComponentClass& component : scanner.Components()) {
        found.push_back({component.name, component.placeable});
    }
    return found;
}

// The vectors are compared element by element, so `expected` has to list the classes in the order
// of Components(); the lists below are sorted by qualified name.
struct Case {
    const char* what;
    std::vector<std::string> sources;
    std::vector<Found> expected;
};

// Collider and Effect have a pure virtual function and are expected as not placeable, Effect with
// a trailing return type before its "= 0". Renderer also contains "= 0", but as a member
// initialiser and inside a function body, and must stay placeable. Component itself is not
// expected in the results.
const char* const engineBases = R"(
namespace Engine {
class Component : public Object {};
class Collider : public Component {
public:
    virtual Geometry Shape() const = 0;
protected:
    int layer_ = 0;
};
class Renderer : public Component {
    int order_ = 0;
    virtual void Reset() { order_ = 0; }
};
class Effect : public Component {
    virtual auto Strength() const -> float = 0;
};
}  // namespace Engine
)";

// Each case scans engineBases first, so its three derived classes appear in every expected list
// along with those of the snippet.
const std::vector<Case> cases = {
    {"direct, final, and through a base",
     {engineBases, R"(
namespace Engine {
class Camera final : public Component {};
class BoxCollider final : public Collider { Geometry Shape() const override; };
struct Plain { int x = 0; };
}
)"},
     {{"Engine::BoxCollider", true},
      {"Engine::Camera", true},
      {"Engine::Collider", false},
      {"Engine::Effect", false},
      {"Engine::Renderer", true}}},
    {"nested and qualified namespaces, qualified bases",
     {engineBases, R"(
namespace Vesk::Helper {
class Timer : public Engine::Component {};
namespace Idle {
class Clicker final : public ::Engine::Renderer {};
}  // namespace Idle
}  // namespace Vesk::Helper
class GameManager : public Engine::Component {};
)"},
     {{"Engine::Collider", false},
      {"Engine::Effect", false},
      {"Engine::Renderer", true},
      {"GameManager", true},
      {"Vesk::Helper::Idle::Clicker", true},
      {"Vesk::Helper::Timer", true}}},
    {"a template base is not placeable, its users are",
     {engineBases, R"(
namespace Vesk::Helper {
template <class T, class = std::enable_if_t<(sizeof(T) > 1)>>
class Singleton : public Engine::Component {
public:
    static T& Instance();
};
template <>
class Singleton<int> : public Engine::Component {};
}
namespace Game {
class Director final : public Vesk::Helper::Singleton<Director> {};
}
)"},
     {{"Engine::Collider", false},
      {"Engine::Effect", false},
      {"Engine::Renderer", true},
      {"Game::Director", true},
      {"Vesk::Helper::Singleton", false}}},
    {"a base brought in by using, a marked class, comments and literals",
     {engineBases, R"(
#define NOT_A_CLASS(T) class T : public Component {
// class Commented : public Component {};
/* class Blocked : public Component {}; */
const char* text = "class Quoted : public Component {";
const char* raw = R"x(class Raw : public Component {)x";
namespace Game {
using Engine::Component;
// Not registered: every object has one.
class Built final : public Component {};
class Enemy final : public Component {
    // the type of the "class" keyword's char: 'c'
    void Fire() { struct Local : Component {}; }
};
}
)"},
     {{"Engine::Collider", false},
      {"Engine::Effect", false},
      {"Engine::Renderer", true},
      {"Game::Built", false},
      {"Game::Enemy", true}}},
    {"declarations, friends, enums and unrelated classes are no components",
     {engineBases, R"(
namespace Engine {
class Camera;
enum class Kind : std::uint8_t { A, B };
class World {
    friend class Camera;
    class Slot : public Other {};
};
struct Vertex : Position {};
}
)"},
     {{"Engine::Collider", false}, {"Engine::Effect", false}, {"Engine::Renderer", true}}},
};

TEST(ComponentScanner, FindsComponentClassesAndWhichToRegister) {
    for (const Case& c : cases) {
        EXPECT_EQ(Scan(c.sources), c.expected) << c.what;
    }
}

TEST(ComponentScanner, LocatesClassesAndFollowsBasesAcrossFiles) {
    // The derived class is scanned before its base, so Jet can only be recognised once Plane is
    // known. Engine::Component is not declared in either source; its name as a base is enough.
    Tools::ComponentScanner scanner;
    scanner.Scan("namespace Game {\nclass Jet final\n    : public Plane {};\n}\n", "game/Jet.h");
    scanner.Scan("namespace Game {\nclass Plane : public Engine::Component {\n    virtual void Fly() = 0;\n};\n}\n",
                 "game/Plane.h");
    const std::vector<Tools::ComponentClass> found = scanner.Components();
    // Stops the test here on a wrong count, since the indexing below would run past the end.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].name, "Game::Jet");
    EXPECT_EQ(found[0].file, "game/Jet.h");
    // Lines count from 1 and point at the class keyword: "class Jet" is on the second line, its
    // base list on the third.
    EXPECT_EQ(found[0].line, 2);
    EXPECT_TRUE(found[0].placeable);
    EXPECT_EQ(found[1].name, "Game::Plane");
    EXPECT_FALSE(found[1].placeable);
}

}  // namespace

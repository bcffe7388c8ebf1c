// The scene and template loader on arbitrary bytes: it either loads or throws SceneFileError,
// and in both cases leaves no scene object behind; a file the stream reader takes reads the same as
// a document. The first byte picks scene or template; the
// component below has a field of every kind a file can set.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/EngineContext.h"
#include "engine/core/AssetRegistry.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Gradient.h"
#include "engine/core/SharedAssetField.h"
#include "engine/core/World.h"
#include "engine/scene/SceneDocumentReader.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneFileLoader.h"
#include "engine/scene/SceneFileStreamReader.h"

namespace {

struct FuzzClip {};
enum class FuzzMode { Off, On, Auto = 7 };

}  // namespace

template <>
struct Engine::FieldTraits<std::shared_ptr<FuzzClip>> : Engine::SharedAssetFieldTraits<FuzzClip> {};

namespace {

class FuzzUnit : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& table) {
        table.Add("f", &FuzzUnit::f)
            .Add("d", &FuzzUnit::d)
            .Add("i", &FuzzUnit::i)
            .Add("u8", &FuzzUnit::u8)
            .Add("u", &FuzzUnit::u)
            .Add("b", &FuzzUnit::b)
            .Add("s", &FuzzUnit::s)
            .Add("mode", &FuzzUnit::mode)
            .Add("v2", &FuzzUnit::v2)
            .Add("v3", &FuzzUnit::v3)
            .Add("v4", &FuzzUnit::v4)
            .Add("q", &FuzzUnit::q)
            .Add("c", &FuzzUnit::c)
            .Add("g", &FuzzUnit::g)
            .Add("floats", &FuzzUnit::floats)
            .Add("object", &FuzzUnit::object)
            .Add("unit", &FuzzUnit::unit)
            .Add("transform", &FuzzUnit::transform)
            .Add("objects", &FuzzUnit::objects)
            .Add("units", &FuzzUnit::units)
            .Add("clip", &FuzzUnit::clip)
            .Add("clips", &FuzzUnit::clips);
    }

    float f = 0.0f;
    double d = 0.0;
    int i = 0;
    std::uint8_t u8 = 0;
    std::uint32_t u = 0;
    bool b = false;
    std::string s;
    FuzzMode mode = FuzzMode::Off;
    Engine::Vector2 v2;
    Engine::Vector3 v3;
    Engine::Vector4 v4;
    Engine::Quaternion q = Engine::Quaternion::Identity();
    Engine::Color c;
    Engine::Gradient g;
    std::vector<float> floats;
    Engine::Ref<Engine::GameObject> object;
    Engine::Ref<FuzzUnit> unit;
    Engine::Ref<Engine::Transform> transform;
    std::vector<Engine::Ref<Engine::GameObject>> objects;
    std::vector<Engine::Ref<FuzzUnit>> units;
    std::shared_ptr<FuzzClip> clip;
    std::vector<std::shared_ptr<FuzzClip>> clips;
};

ENGINE_REGISTER_COMPONENT(FuzzUnit)

bool AnySceneObjectAlive() {
    for (const auto& object : Engine::World::Instance().Objects()) {
        if (object && object->IsAlive()) {
            return true;
        }
    }
    return false;
}

bool DistinctIds(const Engine::SceneFileEntries& entries) {
    std::set<std::string_view> ids;
    for (const Engine::SceneObjectEntry& object : entries.objects) {
        if (!ids.insert(object.id).second) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static const bool registered = [] {
        Engine::AssetRegistry::Register("boom", std::make_shared<FuzzClip>());
        return true;
    }();
    (void)registered;
    // The engine's systems for every input; never destroyed, since the fuzzer may exit from anywhere.
    static const Engine::EngineContext* const context = new Engine::EngineContext();
    (void)context;
    const bool asTemplate = (data[0] & 1) != 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    // Whatever the stream reader takes with ids all distinct, the document reader takes with the
    // same entries.
    if (const auto streamed = Engine::SceneFileStreamReader::Read(text); streamed && DistinctIds(*streamed)) {
        try {
            if (!(*streamed == Engine::SceneDocumentReader::Read("fuzz.json", text))) {
                std::abort();
            }
        } catch (const Engine::SceneFileError&) {
            std::abort();
        }
    }
    try {
        const auto kind = asTemplate ? Engine::SceneFile::Kind::Template : Engine::SceneFile::Kind::Scene;
        const Engine::SceneFile file = Engine::SceneFile::Parse("fuzz.json", text, kind);
        if (asTemplate) {
            Engine::SceneFileLoader::LoadTemplate(file);
        } else {
            Engine::SceneFileLoader::CheckScene(file);
        }
    } catch (const Engine::SceneFileError&) {
    }
    if (AnySceneObjectAlive()) {
        std::abort();
    }
    Engine::World::Instance().Collect();
    return 0;
}

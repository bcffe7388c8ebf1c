// Loading a scene of N objects from its file against building the same scene in code. The file
// has ten-deep parent chains, and every object carries a component with numbers, a vector, a
// colour, an enumeration and references to its parent and to the chain's root. The file is read
// into memory once; its parse and every object, component and field are timed. The goal: 1,000
// objects in under 50 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneFileLoader.h"

namespace {

constexpr int kChainLength = 10;

enum class BenchRole { Idle, Scout, Escort };

class BenchUnit : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& table) {
        table.Add("speed", &BenchUnit::speed)
            .Add("health", &BenchUnit::health)
            .Add("offset", &BenchUnit::offset)
            .Add("tint", &BenchUnit::tint)
            .Add("role", &BenchUnit::role)
            .Add("parentUnit", &BenchUnit::parentUnit)
            .Add("leader", &BenchUnit::leader);
    }

    float speed = 1.0f;
    int health = 100;
    Engine::Vector3 offset;
    Engine::Color tint = Engine::Color::White();
    BenchRole role = BenchRole::Idle;
    Engine::Ref<BenchUnit> parentUnit;
    Engine::Ref<Engine::GameObject> leader;
};

ENGINE_REGISTER_COMPONENT(BenchUnit)

bool IsChainRoot(int index) { return index % kChainLength == 0; }
int ChainRoot(int index) { return index - index % kChainLength; }

std::string SceneText(int count) {
    std::string text = "{\"objects\": [\n";
    for (int i = 0; i < count; ++i) {
        const std::string id = "\"u" + std::to_string(i) + "\"";
        text += "{\"id\": " + id + ", \"name\": \"Unit " + std::to_string(i) + "\", \"tag\": \"Enemy\"";
        if (!IsChainRoot(i)) {
            text += ", \"parent\": \"u" + std::to_string(i - 1) + "\"";
        }
        text += ", \"position\": [1, 2, 3], \"rotation\": [0, 90, 0], \"components\": [{\"type\": \"BenchUnit\", "
                "\"fields\": {\"speed\": 12.5, \"health\": 80, \"offset\": [0, 1, 0], \"tint\": \"#FF8000\", "
                "\"role\": \"Escort\"";
        if (!IsChainRoot(i)) {
            text += ", \"parentUnit\": {\"ref\": \"u" + std::to_string(i - 1) + "\"}";
        }
        text += ", \"leader\": {\"ref\": \"u" + std::to_string(ChainRoot(i)) + "\"}}}]}";
        text += i + 1 < count ? ",\n" : "\n";
    }
    return text + "]}";
}

void FromFile(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string text = SceneText(count);
    for (auto _ : state) {
        const Engine::SceneFile file = Engine::SceneFile::Parse("bench.json", text, Engine::SceneFile::Kind::Scene);
        benchmark::DoNotOptimize(Engine::SceneFileLoader::LoadScene(file));
        state.PauseTiming();
        Engine::Runtime::Reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void InCode(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<BenchUnit*> units(static_cast<std::size_t>(count));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            Engine::GameObject& object = Engine::GameObject::Create("Unit " + std::to_string(i));
            object.SetTag("Enemy");
            Engine::Transform& transform = object.Transform();
            transform.SetLocalPosition({1.0f, 2.0f, 3.0f});
            transform.SetLocalRotation(Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
            auto& unit = object.AddComponent<BenchUnit>();
            unit.speed = 12.5f;
            unit.health = 80;
            unit.offset = {0.0f, 1.0f, 0.0f};
            unit.tint = Engine::Color(1.0f, 128.0f / 255.0f, 0.0f);
            unit.role = BenchRole::Escort;
            if (!IsChainRoot(i)) {
                BenchUnit& parent = *units[static_cast<std::size_t>(i - 1)];
                transform.SetParent(&parent.Transform(), false);
                unit.parentUnit = parent;
            }
            unit.leader = IsChainRoot(i) ? Engine::Ref<Engine::GameObject>(object)
                                         : units[static_cast<std::size_t>(ChainRoot(i))]->GameObject();
            units[static_cast<std::size_t>(i)] = &unit;
        }
        state.PauseTiming();
        Engine::Runtime::Reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(FromFile)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(InCode)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

// Loading a scene of N objects from its file against building the same scene in code, and
// against two floors: the same text read with plain nlohmann-json into plain structs (ids to
// indices through one map, colours and enumerations converted, no engine objects made; checked
// once to hold what the loaded scene holds), once through a document and once straight from the
// parser's events, the floor of any loader that uses nlohmann-json. The file has parent chains of the
// second argument's length (1: every object at the root; 1,000: as deep as a file may nest), and
// every object carries a component with numbers, a vector, a colour, an enumeration and
// references to its parent and to the chain's root. The file is read into memory once; its parse
// and every object, component and field are timed. The goals: 1,000 objects in under 50 ms, and
// 100,000 objects, flat or chained, loaded or validated in under 1 s (loading is linear in the
// file's size).
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneFileLoader.h"

namespace {

// The scene text spells these by name; RoleNamed is the plain readers' own conversion and has to
// follow any change here.
enum class BenchRole { Idle, Scout, Escort };

// The component carried by every object in the benchmark. SceneText writes a value for each of its
// fields that differs from the default, so a field the loader skipped would show up in SameScene.
class BenchUnit : public Engine::Component {
public:
    // The names given here are the keys SceneText writes under "fields"; renaming one means
    // changing the text and both plain readers too.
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

// SceneText refers to the component by this name in its "type" entry.
ENGINE_REGISTER_COMPONENT(BenchUnit)

bool IsChainRoot(int index, int chain) { return index % chain == 0; }
// Rounds down to a multiple of the chain length: with chains of 10, object 27 belongs to root 20;
// with chains of 1, each object is its own root. The chain length must be at least 1, since it is
// a divisor.
int ChainRoot(int index, int chain) { return index - index % chain; }

// Writes objects u0, u1 and so on, each with the object before it as parent unless it starts a
// chain. With 10 objects per chain, u10 has no parent and u11 has u10. Parents and leaders
// therefore never come later in the file than the objects that refer to them. A count that is no
// multiple of the chain length leaves the last chain short.
std::string SceneText(int count, int chain) {
    std::string text = "{\"objects\": [\n";
    for (int i = 0; i < count; ++i) {
        const std::string id = "\"u" + std::to_string(i) + "\"";
        text += "{\"id\": " + id + ", \"name\": \"Unit " + std::to_string(i) + "\", \"tag\": \"Enemy\"";
        if (!IsChainRoot(i, chain)) {
            text += ", \"parent\": \"u" + std::to_string(i - 1) + "\"";
        }
        text +=
            ", \"position\": [1, 2, 3], \"rotation\": [0, 90, 0], \"components\": [{\"type\": \"BenchUnit\", "
            "\"fields\": {\"speed\": 12.5, \"health\": 80, \"offset\": [0, 1, 0], \"tint\": \"#FF8000\", "
            "\"role\": \"Escort\"";
        if (!IsChainRoot(i, chain)) {
            text += ", \"parentUnit\": {\"ref\": \"u" + std::to_string(i - 1) + "\"}";
        }
        text += ", \"leader\": {\"ref\": \"u" + std::to_string(ChainRoot(i, chain)) + "\"}}}]}";
        // JSON allows no comma after the last element, so the last object gets a bare line break.
        text += i + 1 < count ? ",\n" : "\n";
    }
    return text + "]}";
}

void FromFile(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string text = SceneText(count, static_cast<int>(state.range(1)));
    for (auto _ : state) {
        // Parsing is inside the loop, so the time covers the way from text in memory to finished
        // objects; only building the text is left out.
        const Engine::SceneFile file = Engine::SceneFile::Parse("bench.json", text, Engine::SceneFile::Kind::Scene);
        benchmark::DoNotOptimize(Engine::SceneFileLoader::LoadScene(file));
        // Destroying the scene is not part of loading, so it is kept off the clock. It still has
        // to happen each time, or scenes would pile up from one iteration to the next.
        state.PauseTiming();
        Engine::Runtime::Reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// What validate_assets does with a scene: parse, make everything, destroy it unwoken.
void Validate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string text = SceneText(count, static_cast<int>(state.range(1)));
    for (auto _ : state) {
        // The parsed file is a temporary that lives until the end of this statement, so its
        // destruction is timed as well; in FromFile it happens at the end of the loop body.
        Engine::SceneFileLoader::CheckScene(
            Engine::SceneFile::Parse("bench.json", text, Engine::SceneFile::Kind::Scene));
        state.PauseTiming();
        Engine::Runtime::Reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void InCode(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int chain = static_cast<int>(state.range(1));
    // Maps an object's index to its component for parent and leader lookups. The pointers go stale
    // at each Reset, but an iteration reads only entries it has already written: i - 1 and the
    // chain's root both come before i.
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
            // The same colour as #FF8000 in the text, where the hexadecimal 80 is 128 of 255.
            unit.tint = Engine::Color(1.0f, 128.0f / 255.0f, 0.0f);
            unit.role = BenchRole::Escort;
            if (!IsChainRoot(i, chain)) {
                BenchUnit& parent = *units[static_cast<std::size_t>(i - 1)];
                transform.SetParent(&parent.Transform(), false);
                unit.parentUnit = parent;
            }
            // A chain's root is its own leader and must be named through object, because its entry
            // in units is not filled until the end of this pass.
            unit.leader = IsChainRoot(i, chain) ? Engine::Ref<Engine::GameObject>(object)
                                                : units[static_cast<std::size_t>(ChainRoot(i, chain))]->GameObject();
            units[static_cast<std::size_t>(i)] = &unit;
        }
        state.PauseTiming();
        Engine::Runtime::Reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// One object of the scene as plain data; references are indices into the file's objects.
struct PlainUnit {
    std::string name;
    std::string tag;
    // Here and in the two references below, -1 stands for none; SameScene turns a negative parent
    // or parentUnit into a null pointer.
    int parent = -1;
    std::array<float, 3> position{};
    std::array<float, 3> rotation{};
    float speed = 1.0f;
    int health = 100;
    std::array<float, 3> offset{};
    std::array<std::uint8_t, 3> tint{};
    BenchRole role = BenchRole::Idle;
    int parentUnit = -1;
    int leader = -1;
};

// Throws if the array has fewer than three elements; further ones are ignored.
std::array<float, 3> Floats(const nlohmann::json& value) {
    return {value.at(0).get<float>(), value.at(1).get<float>(), value.at(2).get<float>()};
}

// "#RRGGBB".
std::array<std::uint8_t, 3> Rgb(const std::string& text) {
    std::array<std::uint8_t, 3> rgb{};
    for (std::size_t i = 0; i < rgb.size(); ++i) {
        // Skips the # and then two digits per channel. For #FF8000 and i = 1 this points at the
        // fourth character, so 80 is read as 128. The text must have all seven characters, as its
        // length is not checked.
        const char* first = text.data() + 1 + 2 * i;
        std::from_chars(first, first + 2, rgb[i], 16);
    }
    return rgb;
}

// Any other name, including a misspelt one, becomes Idle rather than an error.
BenchRole RoleNamed(const std::string& name) {
    if (name == "Scout") return BenchRole::Scout;
    if (name == "Escort") return BenchRole::Escort;
    return BenchRole::Idle;
}

// Works in two passes over the parsed document: the first gives every id its index, the second
// fills the structs. With all ids known beforehand, a reference may point to an object later in
// the file.
std::vector<PlainUnit> ReadPlain(const std::string& text) {
    const nlohmann::json document = nlohmann::json::parse(text);
    const nlohmann::json& objects = document.at("objects");
    std::unordered_map<std::string, int> indices;
    indices.reserve(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // If an id occurs twice, emplace keeps the first index.
        indices.emplace(objects[i].at("id").get<std::string>(), static_cast<int>(i));
    }
    // An unknown id makes at() throw, so a dangling reference ends the read instead of yielding a
    // wrong index.
    const auto indexOf = [&indices](const nlohmann::json& id) { return indices.at(id.get<std::string>()); };
    std::vector<PlainUnit> units(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const nlohmann::json& object = objects[i];
        PlainUnit& unit = units[i];
        unit.name = object.at("name").get<std::string>();
        unit.tag = object.at("tag").get<std::string>();
        // Chain roots have no parent entry, so it is searched for with find; the keys read with
        // at() are required and throw when absent.
        if (const auto parent = object.find("parent"); parent != object.end()) unit.parent = indexOf(*parent);
        unit.position = Floats(object.at("position"));
        unit.rotation = Floats(object.at("rotation"));
        // Only the first component is read, which is the only one SceneText writes.
        const nlohmann::json& fields = object.at("components").at(0).at("fields");
        unit.speed = fields.at("speed").get<float>();
        unit.health = fields.at("health").get<int>();
        unit.offset = Floats(fields.at("offset"));
        unit.tint = Rgb(fields.at("tint").get<std::string>());
        unit.role = RoleNamed(fields.at("role").get<std::string>());
        if (const auto parentUnit = fields.find("parentUnit"); parentUnit != fields.end()) {
            unit.parentUnit = indexOf(parentUnit->at("ref"));
        }
        unit.leader = indexOf(fields.at("leader").at("ref"));
    }
    return units;
}

Engine::Vector3 AsVector(const std::array<float, 3>& value) { return {value[0], value[1], value[2]}; }

// Whether the loaded objects hold what the plain structs hold.
bool SameScene(const std::vector<Engine::GameObject*>& objects, const std::vector<PlainUnit>& units) {
    // Checked first because the loop uses the structs' indices to look into objects.
    if (objects.size() != units.size()) return false;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const PlainUnit& plain = units[i];
        const Engine::GameObject& object = *objects[i];
        const Engine::Transform& transform = object.Transform();
        const BenchUnit* unit = object.GetComponent<BenchUnit>();
        // An index in the plain structs counts objects in file order, so this comparison relies on
        // the loaded objects being in that order too.
        const Engine::Transform* parent = plain.parent < 0 ? nullptr : &objects[plain.parent]->Transform();
        const BenchUnit* parentUnit =
            plain.parentUnit < 0 ? nullptr : objects[plain.parentUnit]->GetComponent<BenchUnit>();
        const Engine::Color tint(plain.tint[0] / 255.0f, plain.tint[1] / 255.0f, plain.tint[2] / 255.0f);
        // The null test comes first, so the later conditions can dereference unit. Rotation is
        // compared approximately because the plain side holds Euler angles that are converted to a
        // quaternion here; the other values must match exactly. The leader is used as an index
        // directly, since every object in the text has one.
        if (unit == nullptr || object.Name() != plain.name || object.Tag() != plain.tag ||
            transform.Parent() != parent || transform.LocalPosition() != AsVector(plain.position) ||
            !Engine::ApproxEqual(transform.LocalRotation(), Engine::Quaternion::Euler(AsVector(plain.rotation))) ||
            unit->speed != plain.speed || unit->health != plain.health || unit->offset != AsVector(plain.offset) ||
            unit->tint != tint || unit->role != plain.role || unit->parentUnit.Get() != parentUnit ||
            unit->leader.Get() != objects[plain.leader]) {
            return false;
        }
    }
    return true;
}

// The plain structs straight from the parser's events, for the file's one shape: the object's keys
// at depth 3, its placement's numbers at 4, its component's fields at 6, the numbers and reference
// ids inside those at 7.
class PlainReader {
public:
    bool null() { return true; }
    bool boolean(bool) { return true; }
    // The parser reports the 1 of a position or the 80 of health as an unsigned integer and 12.5
    // as a float, so all three number events lead to Number, which goes by place and not by kind.
    bool number_integer(nlohmann::json::number_integer_t value) { return Number(static_cast<double>(value)); }
    bool number_unsigned(nlohmann::json::number_unsigned_t value) { return Number(static_cast<double>(value)); }
    bool number_float(nlohmann::json::number_float_t value, const std::string&) { return Number(value); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) {
        // Counts open objects and arrays together. The root object is 1, the "objects" array 2 and
        // a scene object 3; "components" is 4, a component 5, its "fields" 6, and an offset array
        // or a reference object 7. Depth 3 is thus entered by an object exactly once per unit,
        // which is when its slots are added.
        if (++depth_ == 3) {
            units_.emplace_back();
            ids_.emplace_back();
        }
        return true;
    }
    bool end_object() {
        --depth_;
        return true;
    }
    bool start_array(std::size_t) {
        ++depth_;
        // Numbers fill their array from the front, so each new array starts again at 0.
        element_ = 0;
        return true;
    }
    bool end_array() {
        --depth_;
        return true;
    }
    // Only keys at depths 3 and 6 are kept. "ref" at depth 7 is dropped, so when its id arrives
    // fieldKey_ still names the field around it, parentUnit or leader.
    bool key(std::string& name) {
        if (depth_ == 3) objectKey_ = std::move(name);
        if (depth_ == 6) fieldKey_ = std::move(name);
        return true;
    }
    bool string(std::string& value) {
        // The file's shape must ensure that no string value comes before the first scene object,
        // since back() needs a unit to exist. A component's "type" arrives at depth 5 and matches
        // no branch below.
        PlainUnit& unit = units_.back();
        if (depth_ == 3 && objectKey_ == "id") {
            // The unit was added when its object opened, so its index is the current size less
            // one.
            indices_.emplace(std::move(value), static_cast<int>(units_.size() - 1));
        } else if (depth_ == 3 && objectKey_ == "name") {
            unit.name = std::move(value);
        } else if (depth_ == 3 && objectKey_ == "tag") {
            unit.tag = std::move(value);
        } else if (depth_ == 3 && objectKey_ == "parent") {
            ids_.back()[0] = std::move(value);
        } else if (depth_ == 6 && fieldKey_ == "tint") {
            unit.tint = Rgb(value);
        } else if (depth_ == 6 && fieldKey_ == "role") {
            unit.role = RoleNamed(value);
        } else if (depth_ == 7) {
            // Ids are stored as text and resolved later in Units, because the object they name may
            // not have been read yet.
            ids_.back()[fieldKey_ == "parentUnit" ? 1 : 2] = std::move(value);
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    // The units with their references resolved.
    std::vector<PlainUnit> Units() {
        // An id left empty means the file gave no such reference and becomes -1; an id that was
        // given but never defined makes at() throw.
        const auto indexOf = [this](const std::string& id) { return id.empty() ? -1 : indices_.at(id); };
        for (std::size_t i = 0; i < units_.size(); ++i) {
            units_[i].parent = indexOf(ids_[i][0]);
            units_[i].parentUnit = indexOf(ids_[i][1]);
            units_[i].leader = indexOf(ids_[i][2]);
        }
        // Moves the result out of the reader, so this can be called only once, after the whole
        // text has been parsed.
        return std::move(units_);
    }

private:
    bool Number(double value) {
        PlainUnit& unit = units_.back();
        const auto number = static_cast<float>(value);
        // Depth and the last key tell where a number belongs: inside a placement array at 4,
        // directly among the fields at 6, inside offset at 7. Arrays may hold no more than three
        // numbers, as element_ is not checked against the size.
        if (depth_ == 4) {
            (objectKey_ == "position" ? unit.position : unit.rotation)[element_++] = number;
        } else if (depth_ == 6 && fieldKey_ == "speed") {
            unit.speed = number;
        } else if (depth_ == 6 && fieldKey_ == "health") {
            // Converted from the double rather than from number, since a float cannot hold every
            // whole number above 16,777,216.
            unit.health = static_cast<int>(value);
        } else if (depth_ == 7) {
            unit.offset[element_++] = number;
        }
        return true;
    }

    // Grows in step with ids_, so the same index in both means the same object.
    std::vector<PlainUnit> units_;
    // Each unit's parent, parentUnit and leader ids.
    std::vector<std::array<std::string, 3>> ids_;
    std::unordered_map<std::string, int> indices_;
    int depth_ = 0;
    std::size_t element_ = 0;
    std::string objectKey_;
    std::string fieldKey_;
};

// Builds no document in between: the reader fills the structs while the parser runs, and
// references are resolved once it has finished.
std::vector<PlainUnit> ReadPlainEvents(const std::string& text) {
    PlainReader reader;
    nlohmann::json::sax_parse(text, &reader);
    return reader.Units();
}

// Reads the file with read, once checked to hold what the loaded scene holds.
template <std::vector<PlainUnit> (*read)(const std::string&)>
void Plain(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string text = SceneText(count, static_cast<int>(state.range(1)));
    const Engine::SceneFile file = Engine::SceneFile::Parse("bench.json", text, Engine::SceneFile::Kind::Scene);
    // The comparison follows pointers into the loaded scene, so it has to be done before the Reset
    // below. That Reset also clears the engine's objects away before timing begins.
    const bool same = SameScene(Engine::SceneFileLoader::LoadScene(file), read(text));
    Engine::Runtime::Reset();
    if (!same) {
        // Returning without entering the loop makes the benchmark report an error instead of the
        // time of a reader that does different work.
        state.SkipWithError("the plain structs differ from the loaded scene");
        return;
    }
    for (auto _ : state) {
        // The structs are destroyed within the iteration, so freeing them is timed along with the
        // reading.
        benchmark::DoNotOptimize(read(text));
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// These two wrappers give the instantiations of Plain the short names under which they are
// reported.
void PlainJson(benchmark::State& state) { Plain<ReadPlain>(state); }
void PlainEvents(benchmark::State& state) { Plain<ReadPlainEvents>(state); }

}  // namespace

// {objects, parent chain length}
void Sizes(benchmark::internal::Benchmark* bench) {
    // The chain length stays at 10 while the count grows from 100 to 10,000, which shows how time
    // scales with size; the two runs at 100,000 then differ only in depth.
    bench->ArgNames({"objects", "chain"})
        ->Args({100, 10})
        ->Args({1000, 10})
        ->Args({10000, 10})
        ->Args({100000, 1})
        ->Args({100000, 1000})
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(FromFile)->Apply(Sizes);
// Runs just the two largest sizes, flat and chained, which are the ones its goal is stated for.
BENCHMARK(Validate)
    ->Args({100000, 1})
    ->Args({100000, 1000})
    ->ArgNames({"objects", "chain"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(InCode)->Apply(Sizes);
BENCHMARK(PlainJson)->Apply(Sizes);
BENCHMARK(PlainEvents)->Apply(Sizes);

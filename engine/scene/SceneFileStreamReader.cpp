/*
 * Turns the parser's events into scene entries with a state machine: at_ says where in the file
 * the next event falls, and each handler accepts only what may stand there. A key moves the state
 * to KeyValue, the value is stored in the object or component being filled, and the state returns
 * to the container. Field values go to a SceneJsonBuilder instead until they are whole. A closed
 * component moves into its object and a closed object into the entries. The first handler to
 * return false ends the parse, and Read then drops everything gathered so far.
 */
#include "engine/scene/SceneFileStreamReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Layers.h"
#include "engine/scene/SceneJsonBuilder.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

// The keys of the file's own levels: the file, an object, a component.
enum class Key : unsigned char {
    Objects,
    Id,
    Name,
    Tag,
    Layer,
    Active,
    Parent,
    Position,
    Rotation,
    Scale,
    Components,
    Template,
    Type,
    Enabled,
    Fields,
    None,
};

using KeySet = std::uint32_t;

// One bit for each key, so that a level's allowed and seen keys are plain masks: Layer is the
// fifth key, so its bit is 1 << 4 = 16.
constexpr KeySet Bit(Key key) { return KeySet{1} << static_cast<unsigned>(key); }

constexpr KeySet kFileKeys = Bit(Key::Objects);
constexpr KeySet kObjectKeys = Bit(Key::Id) | Bit(Key::Name) | Bit(Key::Tag) | Bit(Key::Layer) | Bit(Key::Active) |
                               Bit(Key::Parent) | Bit(Key::Position) | Bit(Key::Rotation) | Bit(Key::Scale) |
                               Bit(Key::Components) | Bit(Key::Template);
// An object placing a template names neither tag nor layer.
constexpr KeySet kTemplateForbids = Bit(Key::Tag) | Bit(Key::Layer);
constexpr KeySet kComponentKeys = Bit(Key::Type) | Bit(Key::Enabled) | Bit(Key::Fields);

constexpr std::array<std::pair<std::string_view, Key>, 15> kKeyNames = {{
    {"objects", Key::Objects},
    {"id", Key::Id},
    {"name", Key::Name},
    {"tag", Key::Tag},
    {"layer", Key::Layer},
    {"active", Key::Active},
    {"parent", Key::Parent},
    {"position", Key::Position},
    {"rotation", Key::Rotation},
    {"scale", Key::Scale},
    {"components", Key::Components},
    {"template", Key::Template},
    {"type", Key::Type},
    {"enabled", Key::Enabled},
    {"fields", Key::Fields},
}};

// A known name at the wrong level gives None just as an unknown one does: "type" directly in an
// object matches Key::Type, but kObjectKeys lacks its bit.
Key KeyNamed(std::string_view name, KeySet allowed) {
    for (const auto& [text, key] : kKeyNames) {
        if (text == name) {
            return (allowed & Bit(key)) != 0 ? key : Key::None;
        }
    }
    return Key::None;
}

// Where in the file the next event is.
enum class At : unsigned char {
    Start,
    File,
    ObjectList,
    Object,
    Placement,
    ComponentList,
    Component,
    FieldList,
    FieldValue,
    KeyValue,
    End,
};

// The parse events' handler; every method returning false stops the parse and declines the file.
class EntryBuilder {
public:
    // Outside field values only "parent" may be null. parentId_ was cleared when the object began,
    // so null and a missing key both leave it empty.
    bool null() {
        if (at_ == At::FieldValue) return Forward(builder_.null());
        if (at_ != At::KeyValue || key_ != Key::Parent) return false;
        return Done();
    }
    bool boolean(bool value) {
        if (at_ == At::FieldValue) return Forward(builder_.boolean(value));
        if (at_ != At::KeyValue) return false;
        if (key_ == Key::Active) {
            object_.active = value;
        } else if (key_ == Key::Enabled) {
            component_.enabled = value;
        } else {
            return false;
        }
        return Done();
    }
    // The parser reports whole numbers apart from fractions, so a position [1, -2, 0.5] reaches
    // Coordinate through all three number handlers: unsigned, integer, then float.
    bool number_integer(Json::number_integer_t value) {
        if (at_ == At::FieldValue) return Forward(builder_.number_integer(value));
        return Coordinate(static_cast<double>(value));
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        if (at_ == At::FieldValue) return Forward(builder_.number_unsigned(value));
        return Coordinate(static_cast<double>(value));
    }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        if (at_ == At::FieldValue) return Forward(builder_.number_float(value, text));
        return Coordinate(value);
    }
    bool string(Json::string_t& value);
    bool binary(Json::binary_t&) { return false; }
    bool start_object(std::size_t size);
    bool end_object();
    bool start_array(std::size_t size);
    bool end_array();
    bool key(Json::string_t& name);
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    bool Finished() const { return at_ == At::End; }
    SceneFileEntries& Entries() { return entries_; }

private:
    // A key's value has been taken: back to its container.
    bool Done() {
        // Serves plain values only, since container_ holds the place of the latest key and keys of
        // inner levels overwrite it.
        at_ = container_;
        return true;
    }
    // Hands on the builder's verdict for one event. A scalar completes the value at once, a
    // container only when its outermost bracket closes; the value then fills the entry that key()
    // put last in the list.
    bool Forward(bool accepted) {
        if (!accepted) return false;
        if (builder_.Complete()) {
            component_.fields.back().value = std::move(builder_.Value());
            at_ = At::FieldList;
        }
        return true;
    }
    bool Coordinate(double value);
    bool EndObject();
    bool EndComponent();

    At at_ = At::Start;
    // The container a key's value belongs to, and the key.
    At container_ = At::Start;
    Key key_ = Key::None;
    // Keys met so far at each level, to refuse a repeat. The object and component sets start again
    // with each new one; the file's set lasts for the builder's single file.
    KeySet seenFileKeys_ = 0;
    KeySet seenObjectKeys_ = 0;
    KeySet seenComponentKeys_ = 0;
    // Whether a component of the current object wrote "enabled". It is remembered because
    // "template" may come after "components", so the clash can only be judged at the object's end.
    bool anyEnabled_ = false;
    SceneObjectEntry object_;
    std::string parentId_;
    SceneComponentEntry component_;
    std::array<float, 3> coordinates_{};
    std::size_t coordinateCount_ = 0;
    SceneJsonBuilder builder_;
    SceneFileEntries entries_;
};

// Levels of containers around a field's value: file, objects, object, components, component, fields.
constexpr std::size_t kFieldValueDepth = 6;

// The text is moved out of the parser's buffer where it is kept. Empty ids and template paths are
// declined here, which lets EndObject read an empty one as "not given".
bool EntryBuilder::string(Json::string_t& value) {
    if (at_ == At::FieldValue) return Forward(builder_.string(value));
    if (at_ != At::KeyValue) return false;
    switch (key_) {
        case Key::Id:
            if (value.empty() || value.find('/') != std::string::npos) return false;
            object_.id = std::move(value);
            break;
        case Key::Name: object_.name = std::move(value); break;
        case Key::Tag: object_.tag = std::move(value); break;
        case Key::Layer:
            object_.layer = Layers::NameToLayer(value);
            // A name that gives a negative layer declines the file, so a layer set from the file
            // is zero or more.
            if (object_.layer < 0) return false;
            break;
        case Key::Parent: parentId_ = std::move(value); break;
        case Key::Template:
            if (value.empty()) return false;
            object_.templatePath = std::move(value);
            break;
        case Key::Type:
            component_.type = ComponentRegistry::Find(value);
            if (component_.type == nullptr) return false;
            break;
        default: return false;
    }
    return Done();
}

// Takes a key at the file's own levels, or a field's name, or passes it to the builder inside a
// field value. The parser lets repeated keys through, so each level has to refuse them itself.
bool EntryBuilder::key(Json::string_t& name) {
    KeySet* seen = nullptr;
    KeySet allowed = 0;
    switch (at_) {
        case At::File:
            seen = &seenFileKeys_;
            allowed = kFileKeys;
            break;
        case At::Object:
            seen = &seenObjectKeys_;
            allowed = kObjectKeys;
            break;
        case At::Component:
            seen = &seenComponentKeys_;
            allowed = kComponentKeys;
            break;
        case At::FieldValue: return builder_.key(name);
        case At::FieldList: {
            // The type is set by now, because start_object enters the field list only with a known
            // type. A repeated field shows as the same accessor already in the list.
            const FieldTable::Accessor* field = component_.type->Fields().Find(name);
            if (field == nullptr || std::any_of(component_.fields.begin(), component_.fields.end(),
                                                [field](const SceneFieldValue& set) { return set.field == field; })) {
                return false;
            }
            // The null value holds the place until Forward moves the finished one in.
            component_.fields.push_back({field, Json()});
            // Six containers are open around the value, so with a MaxDepth of 64 it may nest 58
            // deep itself. Restart also clears the previous field's completion, which Forward
            // would otherwise take for this one's.
            builder_.Restart(kFieldValueDepth);
            at_ = At::FieldValue;
            return true;
        }
        default: return false;
    }
    const Key read = KeyNamed(name, allowed);
    // A second "name" in one object finds its bit already set and stops the parse.
    if (read == Key::None || (*seen & Bit(read)) != 0) return false;
    *seen |= Bit(read);
    container_ = at_;
    key_ = read;
    at_ = At::KeyValue;
    return true;
}

bool EntryBuilder::start_object(std::size_t) {
    switch (at_) {
        case At::FieldValue: return Forward(builder_.start_object(0));
        case At::Start: at_ = At::File; return true;
        case At::ObjectList:
            // The previous object was moved into the entries, so everything kept per object is set
            // afresh, or its parent or seen keys would leak into this one.
            object_ = SceneObjectEntry();
            parentId_.clear();
            seenObjectKeys_ = 0;
            anyEnabled_ = false;
            at_ = At::Object;
            return true;
        case At::ComponentList:
            component_ = SceneComponentEntry();
            seenComponentKeys_ = 0;
            at_ = At::Component;
            return true;
        case At::KeyValue:
            // A component's fields, once its type is known.
            if (key_ != Key::Fields || component_.type == nullptr) return false;
            // A field is taken once at most, so room for the type's own fields keeps the list from
            // growing step by step.
            component_.fields.reserve(component_.type->Fields().Fields().size());
            at_ = At::FieldList;
            return true;
        default: return false;
    }
}

bool EntryBuilder::end_object() {
    switch (at_) {
        case At::FieldValue: return Forward(builder_.end_object());
        case At::File:
            // "objects" must be written, though its list may be empty.
            if ((seenFileKeys_ & Bit(Key::Objects)) == 0) return false;
            at_ = At::End;
            return true;
        case At::Object: return EndObject();
        case At::Component: return EndComponent();
        case At::FieldList: at_ = At::Component; return true;
        default: return false;
    }
}

bool EntryBuilder::start_array(std::size_t) {
    if (at_ == At::FieldValue) return Forward(builder_.start_array(0));
    if (at_ != At::KeyValue) return false;
    switch (key_) {
        case Key::Objects: at_ = At::ObjectList; return true;
        case Key::Position:
        case Key::Rotation:
        case Key::Scale:
            coordinateCount_ = 0;
            at_ = At::Placement;
            return true;
        case Key::Components: at_ = At::ComponentList; return true;
        default: return false;
    }
}

bool EntryBuilder::end_array() {
    switch (at_) {
        case At::FieldValue: return Forward(builder_.end_array());
        case At::ObjectList: at_ = At::File; return true;
        // The state is named outright: after a component's keys container_ says Component, and
        // Done would go back to the wrong level.
        case At::ComponentList: at_ = At::Object; return true;
        case At::Placement: {
            // Exactly three numbers are needed: [1, 2] is declined here, and a fourth number is
            // already declined in Coordinate.
            if (coordinateCount_ != coordinates_.size()) return false;
            const Vector3 value(coordinates_[0], coordinates_[1], coordinates_[2]);
            (key_ == Key::Position   ? object_.position
             : key_ == Key::Rotation ? object_.rotation
                                     : object_.scale) = value;
            at_ = At::Object;
            return true;
        }
        default: return false;
    }
}

// One number of a position, rotation or scale: a float's range at most.
bool EntryBuilder::Coordinate(double value) {
    // This also catches numbers where none belong, such as "name": 5, since the state is then
    // KeyValue and not Placement.
    if (at_ != At::Placement || coordinateCount_ == coordinates_.size()) return false;
    const auto coordinate = static_cast<float>(value);
    // A number beyond a float's range, such as 1e39, is declined and never stored as infinity.
    if (!std::isfinite(coordinate)) return false;
    coordinates_[coordinateCount_++] = coordinate;
    return true;
}

// Rules that span several keys are checked here, as keys may come in any order and only the end
// shows which were written.
bool EntryBuilder::EndObject() {
    if (object_.id.empty()) return false;
    if (!object_.templatePath.empty()) {
        // A placed template's components set fields of its root's, each type once.
        if ((seenObjectKeys_ & kTemplateForbids) != 0 || anyEnabled_) return false;
        const auto& components = object_.components;
        // Compares each component with those before it. Without a template the same type may
        // appear more than once.
        for (std::size_t i = 0; i < components.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (components[i].type == components[j].type) return false;
            }
        }
    } else if ((seenObjectKeys_ & Bit(Key::Name)) == 0) {
        // The seen bit decides, not the text, so a written empty name stays empty. An object
        // placing a template gets no such name.
        object_.name = object_.id;
    }
    // Both lists grow together, so parentIds[i] belongs to objects[i]. The parent stays an id
    // here, not looked up.
    entries_.objects.push_back(std::move(object_));
    entries_.parentIds.push_back(std::move(parentId_));
    at_ = At::ObjectList;
    return true;
}

bool EntryBuilder::EndComponent() {
    // A component without "type", even an empty one, ends here.
    if (component_.type == nullptr) return false;
    anyEnabled_ = anyEnabled_ || (seenComponentKeys_ & Bit(Key::Enabled)) != 0;
    // Name order makes the result independent of the order in the file: "speed" then "armor" is
    // kept as "armor", "speed".
    std::sort(component_.fields.begin(), component_.fields.end(),
              [](const SceneFieldValue& a, const SceneFieldValue& b) { return a.field->Name() < b.field->Name(); });
    object_.components.push_back(std::move(component_));
    at_ = At::ComponentList;
    return true;
}

}  // namespace

// The builder lives for one call and its entries are moved out only after the whole text has
// parsed and the file's own object has closed.
std::optional<SceneFileEntries> SceneFileStreamReader::Read(std::string_view text) {
    EntryBuilder builder;
    if (!Json::sax_parse(text, &builder) || !builder.Finished()) {
        return std::nullopt;
    }
    return std::move(builder.Entries());
}

}  // namespace Engine

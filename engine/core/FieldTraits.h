#pragma once
// Per-type behaviour of designer-set fields, in one place: how a value is copied into a clone
// and how references inside it are remapped to the clone's objects. A field type not listed
// here does not compile as a registered field. Supported: bool, integers, floats, enums,
// std::string, Vector2/3/4, Quaternion, Color, Ref<GameObject>, Ref<any component type>,
// designer data objects (FieldDataObject.h), and std::vector of any of these. A library above
// the engine adds a value type of its own with
//   template <> struct Engine::FieldTraits<HugeNumber> : Engine::ValueFieldTraits<HugeNumber> {};
// next to the type (and FieldJson<HugeNumber> for its file form).
#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ReferenceRemap.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

template <class V>
struct FieldTraits;

template <class V>
concept PlainFieldValue =
    std::is_arithmetic_v<V> || std::is_enum_v<V> || std::same_as<V, std::string> || std::same_as<V, Vector2> ||
    std::same_as<V, Vector3> || std::same_as<V, Vector4> || std::same_as<V, Quaternion> || std::same_as<V, Color>;

// A value copied by assignment, with no references inside.
template <class V>
struct ValueFieldTraits {
    static void Copy(const V& from, V& to) { to = from; }
    static void Remap(V&, const ReferenceRemap&) {}
};

template <PlainFieldValue V>
struct FieldTraits<V> : ValueFieldTraits<V> {};

template <class T>
struct FieldTraits<Ref<T>> {
    static void Copy(const Ref<T>& from, Ref<T>& to) { to = from; }
    // A reference to an object of the copied hierarchy now names that object's copy.
    static void Remap(Ref<T>& reference, const ReferenceRemap& remap) {
        if (T* original = reference.Get()) {
            if (Object* copy = remap.Find(*original)) {
                reference = Ref<T>(static_cast<T*>(copy));
            }
        }
    }
};

template <class E>
struct FieldTraits<std::vector<E>> {
    static void Copy(const std::vector<E>& from, std::vector<E>& to) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            FieldTraits<E>::Copy(from[i], to[i]);
        }
    }
    static void Remap(std::vector<E>& values, const ReferenceRemap& remap) {
        for (E& value : values) {
            FieldTraits<E>::Remap(value, remap);
        }
    }
};

template <class V>
concept FieldValue = requires(const V& from, V& to, const ReferenceRemap& remap) {
    FieldTraits<V>::Copy(from, to);
    FieldTraits<V>::Remap(to, remap);
};

}  // namespace Engine

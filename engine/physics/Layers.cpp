/*
 * Maps layer names to indices and bit masks through one table shared by the whole process. Lookups
 * scan it from layer 0 upwards, and renaming consults it first, so that no two layers share a
 * non-empty name.
 */
#include "engine/physics/Layers.h"

#include <array>

#include "base/Exceptions.h"

namespace Engine {

namespace {

using NameTable = std::array<std::string, Layers::Count>;

NameTable BuiltInNames() {
    NameTable names;
    names[Layers::Default] = "Default";
    names[Layers::IgnoreRaycast] = "Ignore Raycast";
    return names;
}

// Built on first use, so that static initializers elsewhere can already look up names.
NameTable& Names() {
    static NameTable names = BuiltInNames();
    return names;
}

template <class Range>
LayerMask MaskOfNames(const Range& names) {
    LayerMask mask = 0;
    for (const auto& name : names) {
        const int layer = Layers::NameToLayer(name);
        // The -1 of an unknown name must not reach the shift in MaskOf. With the built-in table,
        // "Default" and "Ignore Raycast" together give 1 | 4 = 5.
        if (layer >= 0) {
            mask |= Layers::MaskOf(layer);
        }
    }
    return mask;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them, layer 1 in the built-in table.
    if (name.empty()) {
        return -1;
    }
    const NameTable& names = Names();
    for (int layer = 0; layer < Count; ++layer) {
        if (names[static_cast<std::size_t>(layer)] == name) {
            return layer;
        }
    }
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    if (layer < 0 || layer >= Count) {
        return none;
    }
    return Names()[static_cast<std::size_t>(layer)];
}

void Layers::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= Count) {
        throw Base::ArgumentOutOfRangeException("A layer is between 0 and 31.", "layer");
    }
    const int holder = NameToLayer(name);
    // Giving a layer its own name again passes, and so does an empty name, for which the lookup
    // returns -1.
    if (holder >= 0 && holder != layer) {
        throw Base::ArgumentException("Layer " + std::to_string(holder) + " is already named \"" + name + "\".",
                                      "name");
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

void Layers::ResetNames() { Names() = BuiltInNames(); }

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) { return MaskOfNames(names); }

LayerMask Layers::GetMask(std::span<const std::string> names) { return MaskOfNames(names); }

}  // namespace Engine

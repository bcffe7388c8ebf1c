#pragma once
// The 32 physics layers and their names. Layer 0 is "Default" and 2 is "Ignore Raycast"; the
// project's layer table names the others (SetLayerName). A mask has bit i set for layer i.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

using LayerMask = std::uint32_t;

class Layers {
public:
    Layers() = delete;

    static constexpr int Count = 32;
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr LayerMask AllLayers = 0xFFFFFFFFu;
    // What ray casts see unless told otherwise: every layer but "Ignore Raycast".
    static constexpr LayerMask DefaultRaycastLayers = AllLayers & ~(LayerMask{1} << IgnoreRaycast);

    // The layer of that name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The layer's name, empty for an unnamed layer or one outside 0..31.
    static const std::string& LayerToName(int layer);
    // Names (or renames) a layer; an empty name clears it. Throws Base::ArgumentOutOfRangeException
    // outside 0..31 and Base::ArgumentException for a name another layer already has.
    static void SetLayerName(int layer, std::string name);
    // Back to the built-in table: only "Default" and "Ignore Raycast".
    static void ResetNames();

    // The mask of the named layers; names no layer has add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    static LayerMask GetMask(std::span<const std::string> names);
    static constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }
    static constexpr bool Contains(LayerMask mask, int layer) { return (mask & MaskOf(layer)) != 0; }
};

}  // namespace Engine

#pragma once
// The base of every component that draws something in the world (meshes, sprites, lines,
// particles). It owns the component's material and its sorting order, and keeps the list of
// enabled renderers on active objects that the render system walks each frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Engine {

enum class RendererKind { Mesh, SkinnedMesh, Sprite, Line, Particles };

class Renderer : public Component {
public:
    static void Describe(FieldTable& table);

    // Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<Renderer*>& Enabled();

    virtual RendererKind Kind() const = 0;

    // This renderer's own material.
    Material& GetMaterial() { return material_; }
    const Material& GetMaterial() const { return material_; }
    void SetMaterial(const Material& material) { material_ = material; }

    // Transparent things (sprites, lines, particles) draw in ascending sorting order, then from
    // far to near.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Material material_;
    int sortingOrder_ = 0;
};

}  // namespace Engine

#pragma once
// Draws a mesh at its object's transform, lit by the scene's lights and faded by its fog.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

class MeshRenderer final : public Renderer {
public:
    static void Describe(FieldTable& table);

    RendererKind Kind() const override { return RendererKind::Mesh; }

    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace Engine

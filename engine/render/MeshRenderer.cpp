#include "engine/render/MeshRenderer.h"

#include "engine/core/ComponentRegistry.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(MeshRenderer)

void MeshRenderer::Describe(FieldTable& table) {
    Renderer::Describe(table);
    table.Add("mesh", &MeshRenderer::mesh_);
}

}  // namespace Engine

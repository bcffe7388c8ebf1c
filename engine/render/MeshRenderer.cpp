/*
 * Registers the mesh field after the fields that Renderer describes.
 */
#include "engine/render/MeshRenderer.h"

namespace Engine {

void MeshRenderer::Describe(FieldTable& table) {
    Renderer::Describe(table);
    table.Add("mesh", &MeshRenderer::mesh_);
}

}  // namespace Engine

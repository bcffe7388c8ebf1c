/*
 * Keeps GPU copies of mesh data and draws them. Of stores its copy in the mesh itself, while
 * Morphed stores one in a slot the caller owns; both replace a copy whose GL context is gone, then
 * call Upload only if the recorded version numbers differ. Upload packs the separate arrays into
 * one interleaved buffer, and Draw relies on the vertex array object to bring back buffers and
 * attributes together.
 */
#include "engine/render/gl/GlMesh.h"

#include <cstddef>

#include "engine/math/Color32.h"
#include "engine/render/gl/GlContext.h"

namespace Engine::Gl {
GlMesh::GlMesh() : context_(GlContext::Live()) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // The vertex array must be bound before the rest: it records the index buffer binding and, at
    // each glVertexAttribPointer call, the buffer then bound to GL_ARRAY_BUFFER.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    // Names from a context that is gone may belong to other objects in the present one, so they
    // are deleted only while their own context lives.
    if (GlContext::IsLive(context_)) {
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteBuffers(1, &indexBuffer_);
    }
}

GlMesh& GlMesh::Of(const Mesh& mesh) {
    auto* gpu = dynamic_cast<GlMesh*>(mesh.Gpu());
    if (gpu == nullptr || !GlContext::IsLive(gpu->context_)) {
        auto made = std::make_unique<GlMesh>();
        gpu = made.get();
        mesh.SetGpu(std::move(made));
    }
    if (gpu->version_ != mesh.Version()) {
        gpu->Upload(mesh, mesh.Vertices(), mesh.Normals());
        // Recorded after Upload, which compares the old version_ with the mesh's to decide whether
        // the indices must be sent too.
        gpu->version_ = mesh.Version();
    }
    return *gpu;
}

GlMesh& GlMesh::Morphed(const Mesh& mesh, const std::vector<Vector3>& vertices, const std::vector<Vector3>& normals,
                        std::uint64_t shapeVersion, std::unique_ptr<GpuResource>& slot) {
    auto* gpu = dynamic_cast<GlMesh*>(slot.get());
    if (gpu == nullptr || !GlContext::IsLive(gpu->context_)) {
        auto made = std::make_unique<GlMesh>();
        gpu = made.get();
        slot = std::move(made);
    }
    if (gpu->version_ != mesh.Version() || gpu->shapeVersion_ != shapeVersion) {
        gpu->Upload(mesh, vertices, normals);
        gpu->version_ = mesh.Version();
        gpu->shapeVersion_ = shapeVersion;
    }
    return *gpu;
}

// Normals, colours and texture coordinates are indexed by vertex without a check, so each array
// needs at least as many elements as vertices.
void GlMesh::Upload(const Mesh& mesh, const std::vector<Vector3>& vertices, const std::vector<Vector3>& normals) {
    staging_.resize(vertices.size());
    const auto& colors = mesh.Colors();
    const auto& uv = mesh.Uv();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vertex& vertex = staging_[i];
        vertex.position[0] = vertices[i].x;
        vertex.position[1] = vertices[i].y;
        vertex.position[2] = vertices[i].z;
        vertex.normal[0] = normals[i].x;
        vertex.normal[1] = normals[i].y;
        vertex.normal[2] = normals[i].z;
        const Color32 color(colors[i]);
        vertex.color[0] = color.r;
        vertex.color[1] = color.g;
        vertex.color[2] = color.b;
        vertex.color[3] = color.a;
        vertex.uv[0] = uv[i].x;
        vertex.uv[1] = uv[i].y;
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size() * sizeof(Vertex)), staging_.data(),
                 GL_DYNAMIC_DRAW);
    const auto& triangles = mesh.Triangles();
    // When only the morphed shape changed, version_ still equals the mesh's version and the count
    // matches, so the triangles stay as they are on the GPU.
    if (indexCount_ != static_cast<GLsizei>(triangles.size()) || version_ != mesh.Version()) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(std::uint32_t)),
                     triangles.data(), GL_STATIC_DRAW);
        indexCount_ = static_cast<GLsizei>(triangles.size());
    }
    glBindVertexArray(0);
}

void GlMesh::Draw() const {
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

}  // namespace Engine::Gl

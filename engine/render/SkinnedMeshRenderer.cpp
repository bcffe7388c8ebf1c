/*
 * Stores blend shape weights and caches the mesh shape they produce. Changes through the setters
 * only raise morphVersion_; the morph itself runs in RefreshMorph when morphed vertices or normals
 * are next asked for.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace Engine {

void SkinnedMeshRenderer::Describe(FieldTable& table) {
    Renderer::Describe(table);
    table.Add("mesh", &SkinnedMeshRenderer::mesh_).Add("blendShapeWeights", &SkinnedMeshRenderer::weights_);
}

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    // Needed because the new mesh may carry the same version number as the old one, which would
    // leave the stale shape cached.
    ++morphVersion_;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    // The weight list can be shorter than the mesh's shape count; a missing weight reads as 0.
    if (!mesh_ || index < 0 || index >= mesh_->BlendShapeCount() ||
        static_cast<std::size_t>(index) >= weights_.size()) {
        return 0.0f;
    }
    return weights_[static_cast<std::size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!mesh_ || index < 0 || index >= mesh_->BlendShapeCount()) {
        return;
    }
    if (static_cast<std::size_t>(index) >= weights_.size()) {
        // With 5 shapes and 2 stored weights, setting index 3 grows the list to 5, the new entries
        // starting at 0.
        weights_.resize(static_cast<std::size_t>(mesh_->BlendShapeCount()), 0.0f);
    }
    if (weights_[static_cast<std::size_t>(index)] != weight) {
        weights_[static_cast<std::size_t>(index)] = weight;
        ++morphVersion_;
    }
}

void SkinnedMeshRenderer::RefreshMorph() const {
    const std::uint64_t meshVersion = mesh_ ? mesh_->Version() : 0;
    if (morphedVersion_ == morphVersion_ && morphedMeshVersion_ == meshVersion) {
        return;
    }
    if (mesh_) {
        mesh_->Morph(weights_, morphedVertices_, morphedNormals_);
    } else {
        morphedVertices_.clear();
        morphedNormals_.clear();
    }
    // Recorded only after the morph, so if that throws the next call tries again.
    morphedVersion_ = morphVersion_;
    morphedMeshVersion_ = meshVersion;
}

const std::vector<Vector3>& SkinnedMeshRenderer::MorphedVertices() const {
    RefreshMorph();
    return morphedVertices_;
}

const std::vector<Vector3>& SkinnedMeshRenderer::MorphedNormals() const {
    RefreshMorph();
    return morphedNormals_;
}

}  // namespace Engine

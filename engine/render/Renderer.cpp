/*
 * Keeps the shared list of enabled renderers: OnEnable appends, OnDisable removes, and Enabled
 * exposes the live list itself, not a copy.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/FieldTable.h"

namespace Engine {
namespace {

std::vector<Renderer*>& EnabledList() {
    static std::vector<Renderer*> enabled;
    return enabled;
}

}  // namespace

void Renderer::Describe(FieldTable& table) {
    table.Add("material", &Renderer::material_)
        .Add("sortingOrder", &Renderer::sortingOrder_, FieldLimit::Between(-32768, 32767));
}

const std::vector<Renderer*>& Renderer::Enabled() { return EnabledList(); }

void Renderer::OnEnable() { EnabledList().push_back(this); }

void Renderer::OnDisable() {
    auto& enabled = EnabledList();
    // Closes the gap without reordering the rest; iterators held by a loop over Enabled() become
    // invalid.
    enabled.erase(std::remove(enabled.begin(), enabled.end(), this), enabled.end());
}

}  // namespace Engine

/*
 * Holds the depth-format check of a render target and the one program-wide active pointer, which
 * Active and SetActive share and the destructor tidies.
 */
#include "engine/render/RenderTexture.h"

#include "base/Exceptions.h"

namespace Engine {
namespace {

RenderTexture*& ActiveSlot() {
    static RenderTexture* active = nullptr;
    return active;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits) : pixels_(width, height), depthBits_(depthBits) {
    if (depthBits != 0 && depthBits != 16 && depthBits != 24) {
        throw Base::ArgumentOutOfRangeException("The depth buffer has 0, 16 or 24 bits.", "depthBits");
    }
}

RenderTexture::~RenderTexture() {
    // Another target may be active by now, so the slot is emptied only when it would dangle.
    if (ActiveSlot() == this) {
        ActiveSlot() = nullptr;
    }
}

RenderTexture* RenderTexture::Active() { return ActiveSlot(); }

void RenderTexture::SetActive(RenderTexture* target) { ActiveSlot() = target; }

}  // namespace Engine

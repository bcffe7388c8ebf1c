#pragma once
// Designer-set fields holding a shared asset (texture, sprite, mesh): a clone shares the asset,
// and there is nothing inside it to remap.
#include <memory>

#include "engine/core/FieldTraits.h"

namespace Engine {

template <class Asset>
struct SharedAssetFieldTraits {
    static void Copy(const std::shared_ptr<Asset>& from, std::shared_ptr<Asset>& to) { to = from; }
    static void Remap(std::shared_ptr<Asset>&, const ReferenceRemap&) {}
};

}  // namespace Engine

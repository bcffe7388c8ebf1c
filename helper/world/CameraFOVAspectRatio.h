#pragma once
// Picks the camera's vertical field of view from the screen's aspect ratio, once, when the object
// is created: the field of view of the first ratio threshold strictly above width / height, or
// the last one when none is.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace Vesk::Helper::World {

class CameraFOVAspectRatio : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    // The field of view for an aspect ratio; fallback when the tables are empty or differ in length.
    static float ChooseFieldOfView(const std::vector<float>& fovs, const std::vector<float>& ratios, float aspectRatio,
                                   float fallback);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Camera> camera_;
    std::vector<float> fovs_;
    std::vector<float> ratios_;
};

}  // namespace Vesk::Helper::World

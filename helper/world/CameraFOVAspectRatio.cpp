/*
 * Looks up a field of view in two parallel tables and applies it to the camera, if one is set.
 */
#include "helper/world/CameraFOVAspectRatio.h"

#include "engine/platform/Screen.h"

namespace Vesk::Helper::World {

void CameraFOVAspectRatio::Describe(Engine::FieldTable& fields) {
    fields.Add("_camera", &CameraFOVAspectRatio::camera_)
        .Add("_fovs", &CameraFOVAspectRatio::fovs_)
        .Add("_ratios", &CameraFOVAspectRatio::ratios_);
}

float CameraFOVAspectRatio::ChooseFieldOfView(const std::vector<float>& fovs, const std::vector<float>& ratios,
                                              float aspectRatio, float fallback) {
    if (fovs.empty() || fovs.size() != ratios.size()) {
        return fallback;
    }
    // The first match wins, so ratios must ascend. With ratios 1.5 and 2.0, an aspect of 1.5 or
    // 1.78 picks the second entry.
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        if (ratios[i] > aspectRatio) {
            return fovs[i];
        }
    }
    return fovs.back();
}

void CameraFOVAspectRatio::Awake() {
    if (!camera_) {
        return;
    }
    // Cast before dividing, as integer division would turn 1920 / 1080 into 1.
    const float aspect = static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
    // The current value is the fallback, so unusable tables change nothing.
    camera_->SetFieldOfView(ChooseFieldOfView(fovs_, ratios_, aspect, camera_->FieldOfView()));
}

}  // namespace Vesk::Helper::World

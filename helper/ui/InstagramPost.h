#pragma once
// A panel that looks like a photo post: a snapshot of the main camera as its picture, a name, a
// tag line and a like count, a camera-flash effect, and a pop in and out. One per scene.
#include <string>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "helper/LocalSingleton.h"

namespace Vesk::Helper::UI {

class InstagramPost : public LocalSingleton<InstagramPost> {
public:
    static void Describe(Engine::FieldTable& fields);

    // Activates the backdrop, the panel and the other objects, then punches the panel.
    void Show();
    void Hide();
    // A snapshot of the main camera becomes the picture, as wide as its height keeps it
    // undistorted; the snapshot it replaces is released.
    void UpdateInstagramImage();
    void UpdateInformation(std::string name, std::string tag, std::string like);
    bool IsHidden() const;
    void SetPictureAnchorPos(Engine::Vector2 anchoredPosition);
    // The flash: in over 0.1 s, out over 0.5 s. Flashes started meanwhile run alongside.
    void Sipsak();

private:
    Engine::Routine SipsakProcess();

    Engine::Ref<Engine::Image> sipsakImage_;
    Engine::Ref<Engine::RawImage> rawImage_;
    Engine::Ref<Engine::Image> fader_;
    Engine::Ref<Engine::RectTransform> postPanel_;
    Engine::Ref<Engine::Text> nameText_;
    Engine::Ref<Engine::Text> tagText_;
    Engine::Ref<Engine::Text> likeText_;
    std::vector<Engine::Ref<Engine::GameObject>> otherGOs_;
};

}  // namespace Vesk::Helper::UI

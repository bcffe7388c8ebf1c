/*
 * Drives a photo-post panel: separate calls show or hide it, take its picture, fill its texts and
 * play the flash. The picture, text, backdrop, panel and flash references are used without a
 * check, so they must be assigned before the calls that need them; entries in the list of other
 * objects may be empty.
 */
#include "helper/ui/InstagramPost.h"

#include <memory>

#include "engine/core/RoutineAwaiters.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "helper/GameUtility.h"

namespace Vesk::Helper::UI {

namespace {
constexpr float kPunchStrength = 0.1f;
constexpr float kPunchDuration = 0.4f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1.0f;
constexpr float kFlashInDuration = 0.1f;
constexpr float kFlashOutDuration = 0.5f;
}  // namespace

void InstagramPost::Describe(Engine::FieldTable& fields) {
    fields.Add("_sipsakImage", &InstagramPost::sipsakImage_)
        .Add("_rawImage", &InstagramPost::rawImage_)
        .Add("_fader", &InstagramPost::fader_)
        .Add("_postPanel", &InstagramPost::postPanel_)
        .Add("_nameText", &InstagramPost::nameText_)
        .Add("_tagText", &InstagramPost::tagText_)
        .Add("_likeText", &InstagramPost::likeText_)
        .Add("_otherGOs", &InstagramPost::otherGOs_);
}

void InstagramPost::Show() {
    fader_->GameObject().SetActive(true);
    postPanel_->GameObject().SetActive(true);
    for (const Engine::Ref<Engine::GameObject>& other : otherGOs_) {
        if (other) {
            other->SetActive(true);
        }
    }
    Engine::Tweens::PunchScale(postPanel_->Transform(), Engine::Vector3::One() * kPunchStrength, kPunchDuration,
                               kPunchVibrato, kPunchElasticity);
}

void InstagramPost::Hide() {
    fader_->GameObject().SetActive(false);
    for (const Engine::Ref<Engine::GameObject>& other : otherGOs_) {
        if (other) {
            other->SetActive(false);
        }
    }
    // Ends a punch still running from Show before the panel is switched off, so it does not go on
    // scaling a hidden panel.
    Engine::Tweens::Kill(postPanel_->Transform(), true);
    postPanel_->GameObject().SetActive(false);
}

void InstagramPost::UpdateInstagramImage() {
    Engine::Camera* camera = Engine::Camera::Main();
    // With no main camera the picture keeps its texture and size.
    if (camera == nullptr) {
        return;
    }
    // The new snapshot takes the place of the old one, which goes with its last holder.
    auto snapshot = std::make_shared<Engine::Texture>(GameUtility::GetCameraTexture(*camera));
    // Read before the snapshot is moved into the image, since the pointer is empty afterwards.
    const float aspect = static_cast<float>(snapshot->Width()) / static_cast<float>(snapshot->Height());
    rawImage_->SetTexture(std::move(snapshot));
    Engine::RectTransform& picture = *rawImage_->GetComponent<Engine::RectTransform>();
    const Engine::Rect shown = picture.GetRect();
    Engine::Vector2 size = picture.SizeDelta();
    // The size delta equals the shown width only when the anchors coincide, so the width is
    // corrected by a difference, which also holds for stretched anchors. A 1080 × 1920 snapshot
    // has aspect 0.5625; at a shown height of 400 it needs a width of 225, so a picture now 300
    // wide gets 75 taken off.
    size.x += shown.height * aspect - shown.width;
    picture.SetSizeDelta(size);
}

void InstagramPost::UpdateInformation(std::string name, std::string tag, std::string like) {
    nameText_->SetText(std::move(name));
    tagText_->SetText(std::move(tag));
    likeText_->SetText(std::move(like));
}

// Also true while a parent of the panel is inactive, not just after Hide.
bool InstagramPost::IsHidden() const { return !postPanel_->GameObject().ActiveInHierarchy(); }

void InstagramPost::SetPictureAnchorPos(Engine::Vector2 anchoredPosition) {
    rawImage_->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(anchoredPosition);
}

void InstagramPost::Sipsak() { StartRoutine(SipsakProcess()); }

Engine::Routine InstagramPost::SipsakProcess() {
    // Awaiting this leg keeps the fade-out from starting before the flash has reached full alpha.
    co_await Engine::Tweens::Fade(*sipsakImage_, 1.0f, kFlashInDuration);
    co_await Engine::Tweens::Fade(*sipsakImage_, 0.0f, kFlashOutDuration);
}

}  // namespace Vesk::Helper::UI

/*
 * Passes text and visibility on to a world text; textComponent_ must be assigned before either
 * call.
 */
#include "helper/ui/TextPoint.h"

namespace Vesk::Helper::UI {

void TextPoint::Describe(Engine::FieldTable& fields) { fields.Add("_textComponent", &TextPoint::textComponent_); }

void TextPoint::SetText(std::string text) { textComponent_->SetText(std::move(text)); }

void TextPoint::SetTextActive(bool active) { textComponent_->SetEnabled(active); }

}  // namespace Vesk::Helper::UI

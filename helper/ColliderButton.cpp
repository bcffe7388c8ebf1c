/*
 * Makes the click handler list bindable under the name OnClick.
 */
#include "helper/ColliderButton.h"

void ColliderButton::Describe(Engine::FieldTable& fields) { fields.Add("OnClick", &ColliderButton::OnClick); }

/*
 * Fills the label of its object with the text for a category and key, on the first frame and each
 * time OnEnabled runs after that.
 */
#include "foundation/localization/LocalizeHelper.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "foundation/utilities/Text.hpp"

namespace Quillon::Localization {
void LocalizeHelper::OnEnabled() {
    Localize();
}

void LocalizeHelper::OnFirstFrame() {
    textComponent = Owner().Get<Label>();
    Localize();
}

void LocalizeHelper::Localize() {
    if (!textComponent) return;
    // The label's own text serves as the key and is kept, because later the label shows a
    // translation.
    if (key.empty()) key = textComponent->Text();
    if (key.empty()) return;

    const std::string value = Localization::Current().Get(category, key);
    if (value.empty()) {
        // Makes a missing text visible: category `menu` and key `play` show `#menu_play`.
        textComponent->SetText("#" + category + "_" + key);
        return;
    }
    switch (caseSelect) {
        case TextCaseComponent::None: textComponent->SetText(value); break;
        case TextCaseComponent::UpperCase: textComponent->SetText(ToUpper(value)); break;
        case TextCaseComponent::LowerCase: textComponent->SetText(ToLower(value)); break;
        case TextCaseComponent::CamelCase: break;
    }
}
} // namespace Quillon::Localization

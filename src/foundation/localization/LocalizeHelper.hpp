#pragma once

#include <string>

#include "engine/scene/Component.hpp"
#include "foundation/localization/Localization.hpp"

class Label;

namespace Quillon::Localization {
// With `CamelCase` the label keeps the text it has.
enum class TextCaseComponent { None, UpperCase, LowerCase, CamelCase };
ENUM_NAMES(TextCaseComponent, None, UpperCase, LowerCase, CamelCase)

// Shows a localized text in the label on its object, afresh each time it is enabled. A missing text shows as
// "#category_key".
class LocalizeHelper : public Component {
public:
    void OnEnabled() override;
    void OnFirstFrame() override;

    TextCaseComponent caseSelect = TextCaseComponent::None;
    // When empty, the label's own text is the key.
    std::string key;
    std::string category{DefaultCategory};

private:
    void Localize();

    Ref<Label> textComponent;

    FIELDS(LocalizeHelper, Component, caseSelect, key, category)
};
} // namespace Quillon::Localization

#pragma once

#include "engine/core/format.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Text;
}

namespace Drovi::Localisation {

/// Sets its object's label from a localisation id, keeping the authored text when the id has no
/// translation, and can put values into a format template: placeholder 0 is the looked-up text,
/// 1 the first value, and so on.
class LocalizationObject final : public engine::Component {
public:
    /// Values handed to the template. Texts must outlive the call.
    using Values = std::vector<engine::FormatArg>;

    std::string Id;
    /// Optional; without it the label is localised on its first frame.
    std::string _textTemplate;

    void SetValue(const Values& values) { TryLocalize(_textTemplate, values); }
    void SetFormatValue(std::string_view format, const Values& values) { TryLocalize(format, values); }
    /// Sets the label; false when the object has no label.
    bool TryLocalize(std::string_view format, const Values& values);
    [[nodiscard]] engine::Text* TextComponent() const { return _textComponent.Get(); }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    std::string _defaultText;
    engine::Ref<engine::Text> _textComponent;
};

} // namespace Drovi::Localisation

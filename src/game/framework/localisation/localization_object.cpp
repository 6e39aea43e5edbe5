/*
 * Writes a text to the object's text component: the localised one if the service finds it,
 * otherwise the text the component held at creation.
 */
#include "game/framework/localisation/localization_object.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/framework/localisation/localisation_service.h"
#include "game/framework/utils/debug.h"

namespace Drovi::Localisation {

void LocalizationObject::OnCreate() {
    _textComponent = Get<engine::Text>();
    // Saved before TryLocalize can overwrite the component's text.
    if (_textComponent) _defaultText = _textComponent->GetText();
}

void LocalizationObject::OnFirstFrame() {
    // An object with a template is left as it is here, until TryLocalize is called with a format.
    if (!_textTemplate.empty()) return;
    if (!TryLocalize({}, {})) Debug::LogError("Dont have object for localize (" + Owner().Name() + ")");
}

bool LocalizationObject::TryLocalize(std::string_view format, const Values& values) {
    std::string text;
    ILocalisationService* service = LocalisationService::Instance;
    if (!service || !service->TryGetLocalizedValue(Id, text)) text = _defaultText;
    // Only a missing text component counts as failure; an unknown id falls back and still returns
    // true.
    if (!_textComponent) return false;
    if (format.empty()) {
        _textComponent->SetText(text);
    } else {
        // The text goes first and the values move up by one: two values make three arguments, with
        // values[0] at index 1.
        Values args;
        args.reserve(values.size() + 1);
        args.emplace_back(std::string_view(text));
        args.insert(args.end(), values.begin(), values.end());
        _textComponent->SetText(engine::FormatText(format, args.data(), args.size()));
    }
    return true;
}

} // namespace Drovi::Localisation

#pragma once

#include "engine/scene/component.h"
#include "game/framework/localisation/language_type.h"

#include <string>
#include <string_view>

/// Text look-ups by localisation id and the device's language.
class ILocalisationService {
public:
    virtual ~ILocalisationService() = default;
    /// The text of an id; false (and an empty text) when the id is not known.
    virtual bool TryGetLocalizedValue(const std::string& id, std::string& localized) = 0;
    [[nodiscard]] virtual Drovi::Localisation::LanguageType GetLanguage() const = 0;
};

/// The game ships no text table, so every look-up answers "not found" and labels keep the text
/// they were authored with.
class LocalisationService final : public engine::Component, public ILocalisationService {
public:
    static inline ILocalisationService* Instance = nullptr;

    bool TryGetLocalizedValue(const std::string& id, std::string& localized) override;
    /// The system language mapped by name; a language the game does not list is `Unknown`.
    [[nodiscard]] Drovi::Localisation::LanguageType GetLanguage() const override;
    /// The language of an English language name as the system reports it.
    [[nodiscard]] static Drovi::Localisation::LanguageType LanguageOf(std::string_view systemLanguage);

protected:
    void OnCreate() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

/*
 * Stands in for a publisher service with local files and an overlay. Settings are read from the
 * file store on first need and then kept, and the advertisement calls consult them before touching
 * the overlay. The overlay is made when something is first to be shown, and a show request that
 * cannot be met still calls its close callback. Analytics calls share one path: the arguments
 * become a JSON object on one line, which is added to a text kept in memory and written out at
 * once.
 */
#include "platform/publisher/local_publisher.h"

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/storage/file_store.h"
#include "platform/publisher/publisher_overlay.h"

#include <nlohmann/json.hpp>

namespace platform {

struct LocalPublisher::Settings {
    PublisherGameConfig config;
    AdSwitches ads;
};

namespace {

/// Reads one switch of the "Ads" object; a value that is not a bool keeps the default, logged.
void ReadSwitch(const nlohmann::json& ads, const char* key, bool& value) {
    // A missing key keeps the default silently; only a value of the wrong type is logged.
    const auto it = ads.find(key);
    if (it == ads.end()) return;
    if (it->is_boolean()) {
        value = it->get<bool>();
    } else {
        engine::Log::Error(std::string("Error: ") + LocalPublisher::FILE_NAME + ": Ads." + key +
                           " must be true or false; it stays " + (value ? "on" : "off"));
    }
}

/// The context as JSON when it is JSON (so that the line stays readable), else as the text.
nlohmann::ordered_json Context(const std::string& context) {
    if (context.empty()) return "";
    // Parsing with exceptions off marks bad input as discarded instead of throwing. So `{"a":1}`
    // is nested as an object and `shop` stays a string, but a context of `12` becomes the number
    // 12.
    auto parsed = nlohmann::ordered_json::parse(context, nullptr, false);
    return parsed.is_discarded() ? nlohmann::ordered_json(context) : parsed;
}

} // namespace

LocalPublisher::LocalPublisher(std::shared_ptr<engine::FileStore> files, int overlayScene)
    : _files(std::move(files))
    , _overlayScene(overlayScene) {}

// Defined here, where `Settings` is complete, because the `unique_ptr` to it cannot be destroyed
// with only the header's forward declaration.
LocalPublisher::~LocalPublisher() = default;

const LocalPublisher::Settings& LocalPublisher::Read() {
    // The file is read at most once per publisher, so later edits to it have no effect in the same
    // run. The object is never replaced, which keeps the references returned by `GameConfig` and
    // `Ads` valid as long as the publisher lives.
    if (_settings) return *_settings;
    _settings = std::make_unique<Settings>();
    // Having no store or no file is a normal case: the defaults are used and nothing is logged.
    if (!_files || !_files->Exists(FILE_NAME)) return *_settings;
    const auto text = _files->ReadText(FILE_NAME);
    if (!text) return *_settings;
    try {
        const auto json = nlohmann::json::parse(*text);
        if (!json.is_object()) throw std::runtime_error("the file must hold one object");
        // A member may hold the JSON itself or a text with the JSON in it, as a real delivery would.
        const auto member = [&](const char* key) -> std::string {
            // Callers get text in either form: an object `{"a":1}` is dumped back to that text, a
            // string is passed on without its quotes, and a missing or null member gives an empty
            // text.
            const auto it = json.find(key);
            if (it == json.end() || it->is_null()) return {};
            return it->is_string() ? it->get<std::string>() : it->dump();
        };
        _settings->config.RemoteConfigData = member("RemoteConfigData");
        _settings->config.OrderOfLevels = member("OrderOfLevels");
        _settings->config.LevelEvents = member("LevelEvents");
        if (const auto ads = json.find("Ads"); ads != json.end()) {
            if (!ads->is_object()) throw std::runtime_error("Ads must be an object of switches");
            ReadSwitch(*ads, "Rewarded", _settings->ads.Rewarded);
            ReadSwitch(*ads, "Interstitial", _settings->ads.Interstitial);
            ReadSwitch(*ads, "Banner", _settings->ads.Banner);
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Error: ") + FILE_NAME +
                           " is not usable, the remote texts stay empty: " + e.what());
    }
    return *_settings;
}

const PublisherGameConfig& LocalPublisher::GameConfig() { return Read().config; }

const AdSwitches& LocalPublisher::Ads() { return Read().ads; }

// ---- Advertisements ------------------------------------------------------------------------

PublisherOverlay* LocalPublisher::Overlay() const { return _overlay.Get(); }

PublisherOverlay* LocalPublisher::EnsureOverlay() {
    // The reference turns empty when the overlay's scene goes away, so the next request builds a
    // new overlay instead of using a dead one. Without a running application there is nowhere to
    // put it and the result is null.
    if (_overlay) return _overlay.Get();
    engine::Application* app = engine::Application::Current();
    if (!app) return nullptr;
    engine::Scene* host = app->Scenes().GetByBuildIndex(_overlayScene);
    engine::SceneObject& root =
        host ? host->CreateRoot("PublisherOverlay") : engine::SceneObject::Create("PublisherOverlay");
    _overlay = PublisherOverlay::Create(root);
    return _overlay.Get();
}

bool LocalPublisher::IsRewardedAvailable(const std::string& /*place*/) { return Ads().Rewarded; }

bool LocalPublisher::IsInterstitialAvailable(const std::string& /*place*/, int /*countdown*/) {
    return Ads().Interstitial;
}

void LocalPublisher::ShowRewarded(const std::string& place, std::function<void(bool)> onClose) {
    // The switch is tested first, so a kind that is off never creates an overlay.
    PublisherOverlay* overlay = Ads().Rewarded ? EnsureOverlay() : nullptr;
    // Nothing can be shown, or a card is already up: the offer ends at once without a reward.
    if (!overlay || !overlay->ShowRewarded(place, onClose)) {
        if (onClose) onClose(false);
    }
}

void LocalPublisher::ShowInterstitial(const std::string& place, std::function<void()> onClose, int countdown) {
    PublisherOverlay* overlay = Ads().Interstitial ? EnsureOverlay() : nullptr;
    // A null overlay and a refusal by the overlay end the same way: the callback runs before this
    // method returns. Callers must therefore be ready for `onClose` to arrive during the call
    // itself.
    if (!overlay || !overlay->ShowInterstitial(place, countdown, onClose)) {
        if (onClose) onClose();
    }
}

void LocalPublisher::ShowBanner() {
    if (!Ads().Banner) return;
    if (PublisherOverlay* overlay = EnsureOverlay()) overlay->SetBanner(true);
}

void LocalPublisher::HideBanner() {
    // Uses the existing overlay only, since creating one just to hide its banner would be
    // pointless.
    if (PublisherOverlay* overlay = _overlay.Get()) overlay->SetBanner(false);
}

void LocalPublisher::WithdrawConsent() {
    _consentWithdrawn = true;
    engine::Log::Info("publisher: advertising consent withdrawn");
}

// ---- Analytics -----------------------------------------------------------------------------

void LocalPublisher::Track(const std::string& line) {
    // After a failure this early return drops later lines, which is also what keeps the warning
    // below to a single one.
    if (_analyticsFailed || !_files) return;
    if (!_analytics) _analytics = _files->Exists(ANALYTICS_FILE) ? _files->ReadText(ANALYTICS_FILE).value_or("") : "";
    // The extra 1 is the line break. With the limit of 131072 bytes, a text of 131000 and a line
    // of 100 make 131101, so the old text moves to the older file first. An empty text is never
    // rolled over, so a single line longer than the limit is still written.
    if (!_analytics->empty() && _analytics->size() + line.size() + 1 > ANALYTICS_LIMIT) {
        if (!_files->WriteText(ANALYTICS_OLDER_FILE, *_analytics)) {
            _analyticsFailed = true;
        } else {
            _analytics->clear();
        }
    }
    if (!_analyticsFailed) {
        // The whole text is written again for each line, and the size limit bounds that cost. If
        // the write fails, the text is cut back to this length so that memory does not hold a line
        // that was not recorded.
        const std::size_t before = _analytics->size();
        *_analytics += line;
        *_analytics += '\n';
        if (!_files->WriteText(ANALYTICS_FILE, *_analytics)) {
            _analytics->resize(before);
            _analyticsFailed = true;
        }
    }
    if (_analyticsFailed) {
        engine::Log::Warning(std::string("publisher: cannot write ") + ANALYTICS_FILE +
                             "; analytics are not recorded for the rest of this run");
    }
}

namespace {
// The ordered JSON type keeps insertion order, so "call" comes first in each line. `dump` without
// an indent gives a single line and escapes line breaks inside strings, which keeps one record per
// line.
std::string Line(const char* call, nlohmann::ordered_json fields) {
    nlohmann::ordered_json line = {{"call", call}};
    line.update(fields);
    return line.dump();
}
} // namespace

// An explicit empty object is needed here: `{}` would make a JSON null, and `update` throws on
// anything but an object.
void LocalPublisher::ApplicationLoaded() { Track(Line("ApplicationLoaded", nlohmann::ordered_json::object())); }

void LocalPublisher::CustomEvent(const std::string& name, int first, int second, const std::string& extra,
                                 const std::string& context) {
    // The braces become a JSON object because each inner list is a pair that starts with a string;
    // an entry of another shape would turn the whole into an array.
    Track(
        Line("CustomEvent",
             {{"name", name}, {"first", first}, {"second", second}, {"extra", extra}, {"context", Context(context)}}));
}

void LocalPublisher::TaggedCustomEvent(const std::string& name, const std::string& tag, int first, int second,
                                       int third, const std::string& extra, const std::string& context) {
    Track(Line("TaggedCustomEvent", {{"name", name},
                                     {"tag", tag},
                                     {"first", first},
                                     {"second", second},
                                     {"third", third},
                                     {"extra", extra},
                                     {"context", Context(context)}}));
}

void LocalPublisher::SoftCurrencyIncome(int amount, int balance, const std::string& place, const std::string& context) {
    // Amount and balance are recorded as given, with no check or change of sign; only the call
    // name tells income from spending.
    Track(Line("SoftCurrencyIncome",
               {{"amount", amount}, {"balance", balance}, {"place", place}, {"context", Context(context)}}));
}

void LocalPublisher::SoftCurrencySpending(int amount, int balance, const std::string& place,
                                          const std::string& context) {
    Track(Line("SoftCurrencySpending",
               {{"amount", amount}, {"balance", balance}, {"place", place}, {"context", Context(context)}}));
}

void LocalPublisher::LevelStarted(const std::string& tag, int level, int score, const std::string& extra, int number,
                                  const std::string& context) {
    Track(Line("LevelStarted", {{"tag", tag},
                                {"level", level},
                                {"score", score},
                                {"extra", extra},
                                {"number", number},
                                {"context", Context(context)}}));
}

void LocalPublisher::LevelCompleted(const std::string& tag, int level, int score, const std::string& extra, int number,
                                    const std::string& context) {
    // Uses the same field names as `LevelStarted`, so the start and end of a level can be matched
    // by comparing fields.
    Track(Line("LevelCompleted", {{"tag", tag},
                                  {"level", level},
                                  {"score", score},
                                  {"extra", extra},
                                  {"number", number},
                                  {"context", Context(context)}}));
}

void LocalPublisher::TutorialStep(const std::string& tutorial, const std::string& step) {
    Track(Line("TutorialStep", {{"tutorial", tutorial}, {"step", step}}));
}

void LocalPublisher::TutorialCompleted() { Track(Line("TutorialCompleted", nlohmann::ordered_json::object())); }

void LocalPublisher::InterstitialOffer(const std::string& place, const std::string& extra) {
    // Only records the offer; showing the advertisement is a separate call.
    Track(Line("InterstitialOffer", {{"place", place}, {"extra", extra}}));
}

void LocalPublisher::RewardedOffer(const std::string& place, const std::string& extra) {
    Track(Line("RewardedOffer", {{"place", place}, {"extra", extra}}));
}

} // namespace platform

/*
 * Checks the game's configuration and its logging. The shipped assets are loaded through the
 * shared config store and held to rules about their content, while small pieces of JSON are loaded
 * directly to pin the wording of each error. Template names in the configs are resolved through
 * the shared resource registry, which the tests fill and clear themselves. The logging tests
 * replace the global sink and hooks and put them back at the end, since later tests use the same
 * ones.
 */
#include "game/floor/box_container.h"
#include "game/floor/positions_preset.h"
#include "game/floor/shelf.h"
#include "game/framework/configs/audio_config.h"
#include "game/framework/configs/clock_config.h"
#include "game/framework/configs/configs_loader.h"
#include "game/framework/configs/customers_config.h"
#include "game/framework/configs/game_config.h"
#include "game/framework/configs/iap_config.h"
#include "game/framework/configs/products_config.h"
#include "game/framework/configs/progression_config.h"
#include "game/framework/configs/shelves_config.h"
#include "game/framework/utils/debug.h"
#include "game/framework/utils/resources.h"
#include "game/publisher/remote_config.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Drovi::Configs;

namespace {
// Loaded configs stay in a shared store, and some tests here change them in place. Emptying it
// before and after makes each test read the assets afresh.
class ShippedConfigs : public ::testing::Test {
protected:
    void SetUp() override { Configs::Reset(); }
    void TearDown() override { Configs::Reset(); }
};

// Loads an asset from text and returns the message of the ConfigError, or an empty string if it
// loaded. The file name in the message is built from the type's own name, so no file is needed; an
// exception of another type is not caught here.
template <class T> std::string LoadError(const char* text) {
    T asset;
    try {
        asset.Load(nlohmann::json::parse(text), std::string(T::Name) + ".json");
    } catch (const ConfigError& e) {
        return e.what();
    }
    return "";
}
} // namespace

TEST_F(ShippedConfigs, EveryAssetLoadsOnceAndKeepsTheRulesOfTheContent) {
    ASSERT_NE(Configs::Get<GameConfig>(), nullptr);
    // Equal pointers, not just equal contents: the second request returns the object already
    // loaded.
    EXPECT_EQ(Configs::Get<GameConfig>(), Configs::Get<GameConfig>());
    EXPECT_FALSE(Configs::Get<GameConfig>()->IsDebug);
    EXPECT_TRUE(Configs::Get<GameConfig>()->ManualDayEnd());
    EXPECT_EQ(Configs::Get<GameConfig>()->FollowUsUrl(), "https://cornermarket.example/follow");

    const ClockConfig& clock = *Configs::Get<ClockConfig>();
    EXPECT_EQ(clock.DayStartHour, 8);
    EXPECT_EQ(clock.DayEndHour, 18);
    EXPECT_EQ(clock.TimeScale, 60);

    const ProductsConfig& products = *Configs::Get<ProductsConfig>();
    EXPECT_EQ(products.Products.size(), 14u);
    const Product apple = products.GetProduct(ProductType::Apple);
    const float market = apple.Cost() * apple.ExtraCharge();
    // The market price must be a multiple of 0.05. The small addition is for float error: a
    // product that comes out a hair below a multiple would leave a remainder close to 0.05, and
    // the addition lifts it over, to a remainder close to 0.
    EXPECT_NEAR(std::fmod(market + 1e-4f, 0.05f), 0, 1e-3);
    for (ProductType t : {ProductType::Apple, ProductType::Banana, ProductType::Broccoli, ProductType::Cereal}) {
        const Product p = products.GetProduct(t);
        // The price of a full box must be a whole number, compared exactly and without tolerance.
        const float box = p.Cost() * static_cast<float>(p.ProductsCapacity());
        EXPECT_EQ(box, std::floor(box)) << ToString(t);
    }
    const ShelvesConfig& shelves = *Configs::Get<ShelvesConfig>();
    // The first staple unit and a box of cereal must be affordable together, so raising either
    // price can break this limit.
    EXPECT_LE(shelves.GetShelfPrice(ShelfType::Staple, 0) + products.GetProduct(ProductType::Cereal).ContainerCost(),
              52);
    EXPECT_EQ(Configs::Get<CustomersConfig>()->ForLevel(99).MaxCustomersOnLevelAmount, 8);
    EXPECT_EQ(Configs::Get<IAPConfig>()->Products.size(), 2u);
    EXPECT_EQ(Configs::Get<AudioConfig>()->ChangeMainThemeLevel, 20);
    EXPECT_EQ(Configs::Get<RemoteConfig>()->Data.ShowUpdateLevel, 100);
}

// Lookups outside the data return an empty or nearest entry and do not throw.
TEST_F(ShippedConfigs, LookupsFallBackToEmptyEntries) {
    const ProductsConfig& products = *Configs::Get<ProductsConfig>();
    EXPECT_EQ(products.GetProduct(ProductType::NoType).ProductsCapacity(), 0);
    ProductsConfig presets;
    presets.RaisingPresets = {{0, 5, 0.1f}, {5, 10, 0.05f}};
    // Each range includes its lower bound and excludes its upper: 5 falls in the second preset,
    // and 10 falls in none.
    EXPECT_EQ(presets.GetRaising(5).RaisePercent, 0.05f);
    EXPECT_TRUE(presets.GetRaising(10).IsEmpty());
    ShelfProduct unit;
    unit.Prices = {100, 250};
    // The index is held to the list: 7 gives the last price and -1 the first.
    EXPECT_EQ(unit.GetPrice(7), 250);
    EXPECT_EQ(unit.GetPrice(-1), 100);
}

namespace {
/// Counts the hooks that reach it.
struct Woken : engine::Component {
    // Static, because the component would be created inside the template, where the test has no
    // instance to ask.
    static inline int created = 0;
    void OnCreate() override { ++created; }
};
class UnitTemplates : public testing_support::EngineTest {
protected:
    // The registered builder refers to locals of the test body, so the template must not stay in
    // the shared registry after the test.
    ~UnitTemplates() override { Resources::Clear(); }
};
} // namespace

// The product types of a kind come from its unit's template, read without bringing the unit to
// life.
TEST_F(UnitTemplates, AKindsProductTypesAreThePresetsOfItsUnitsFirstShelf) {
    // Builds a shelf with one child preset for each type. Shelf::Setup is not called, so the types
    // have to be found through the child objects.
    const auto shelf = [](engine::SceneObject& unit, const std::string& name, std::vector<ProductType> types) {
        engine::SceneObject& o = engine::SceneObject::Create(name, &unit.GetTransform());
        o.Add<Shelf>();
        for (ProductType type : types)
            engine::SceneObject::Create(std::string(ToString(type)), &o.GetTransform())
                .Add<PositionsPreset>()
                .Setup(type, {});
    };
    Resources::AddTemplate(
        "Shelves",
        engine::Template<Woken>("Stand",
                                [&](engine::SceneObject& root) {
                                    root.Add<Woken>();
                                    // This shelf comes first and so decides the result; the milk
                                    // on the one below must not appear in it.
                                    shelf(root, "Top", {ProductType::Apple, ProductType::Banana, ProductType::Melon});
                                    shelf(root, "Bottom", {ProductType::Milk});
                                }),
        "");
    ShelvesConfig shelves;
    // The staple entry names a template that is not registered, which leads to the empty list
    // checked below.
    shelves.Shelves = {{ShelfType::Staple, {10}, nullptr, "Gondola"}, {ShelfType::Fruits, {10}, nullptr, "Stand"}};
    EXPECT_EQ(shelves.GetProductTypes(ShelfType::Fruits),
              (std::vector<ProductType>{ProductType::Apple, ProductType::Banana, ProductType::Melon}));
    EXPECT_EQ(Woken::created, 0) << "the template is read without waking it";
    EXPECT_TRUE(shelves.GetProductTypes(ShelfType::Staple).empty()) << "a template that is not there";
    EXPECT_TRUE(shelves.GetProductTypes(ShelfType::Freezer).empty()) << "a kind not in the catalogue";
}

// Every message has the same form: file, path of the field, reason. Each text has a single fault,
// so the message can be compared whole.
TEST(ConfigErrors, NameTheFileTheFieldAndTheReason) {
    EXPECT_EQ(LoadError<ClockConfig>(R"({"DayStartHour":8,"DayStartMinute":0,"DayEndHour":18})"),
              "ClockConfig.json: TimeScale: is missing");
    // Closing at 7 would come before opening at 8.
    EXPECT_EQ(LoadError<ClockConfig>(R"({"DayStartHour":8,"DayStartMinute":0,"DayEndHour":7,"TimeScale":60})"),
              "ClockConfig.json: DayEndHour: must lie after the opening time");
    // The path carries the index of the entry, so a bad value can be found in a long list.
    EXPECT_EQ(LoadError<ProductsConfig>(R"({"Products":[{"Type":"Apple","cost":"cheap"}]})"),
              "ProductsConfig.json: Products[0].cost: must be a number");
    // Looking backwards from position 0 makes this a test of the beginning alone. The accepted
    // names that follow are left open, so a new product does not break it.
    EXPECT_EQ(LoadError<ProductsConfig>(R"({"Products":[{"Type":"Kiwi"}]})")
                  .rfind("ProductsConfig.json: Products[0].Type: \"Kiwi\" is not one of", 0),
              0u);
    EXPECT_EQ(LoadError<ShelvesConfig>(R"({"Shelves":[{"Type":"Fruits","Prices":[]}]})"),
              "ShelvesConfig.json: Shelves[0].Prices: needs at least one price");
    // The follow-us page is handed to the system's opener program: nothing but a web address.
    EXPECT_EQ(LoadError<GameConfig>(R"({"FollowUsUrl":"file:///etc/passwd"})"),
              "GameConfig.json: FollowUsUrl: must be an http or https address");
    // A good beginning is not enough: the space later in the text makes the address invalid.
    EXPECT_EQ(LoadError<GameConfig>(R"({"FollowUsUrl":"https://cornermarket.example/ --help"})"),
              "GameConfig.json: FollowUsUrl: must be an http or https address");
    EXPECT_EQ(LoadError<GameConfig>(R"({"FollowUsUrl":""})"), "") << "no page at all is allowed";
}

// Renames one template at a time in the loaded configs and expects the start-up check to name the
// exact entry.
TEST_F(ShippedConfigs, ATemplateNameThatNamesNoTemplateStopsTheStart) {
    ProductsConfig& products = *Configs::Get<ProductsConfig>();
    CustomersConfig& customers = *Configs::Get<CustomersConfig>();
    // The content's templates, as the game registers them at start.
    const auto add = [](const std::string& name) {
        // Customers' names are registered with a box template as well; the check passes all the
        // same, as it goes by the name.
        Resources::AddTemplate("Test", engine::Template<BoxContainer>(name, [](engine::SceneObject&) {}), "");
    };
    for (const Product& p : products.Products)
        add(p.BoxTemplate);
    for (const std::string& name : customers.CustomerTemplates)
        add(name);
    EXPECT_NO_THROW(CheckTemplateNames());

    // Turns the outcome of the check into text, empty when it passes, so it can be compared in one
    // line.
    const auto error = [] {
        try {
            CheckTemplateNames();
        } catch (const ConfigError& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    const std::string box = products.Products.at(3).BoxTemplate;
    products.Products.at(3).BoxTemplate = "Crate";
    EXPECT_EQ(error(), "ProductsConfig.json: Products[3].BoxTemplate: \"Crate\" names no template");
    // Put back before the next change, so that the customers' entry is the only wrong name and its
    // message the one expected.
    products.Products.at(3).BoxTemplate = box;
    customers.CustomerTemplates.at(1) = "Nobody";
    EXPECT_EQ(error(), "CustomersConfig.json: CustomerTemplates[1]: \"Nobody\" names no template");
    // The fixture resets the configs but not the templates, so they are removed here.
    Resources::Clear();

    // The other fields are valid, which leaves the empty template list as the one thing to report.
    EXPECT_EQ(LoadError<CustomersConfig>(R"({"MinSpawnCooldown":1,"MaxSpawnCooldown":2,"CustomerTemplates":[],)"
                                         R"("PerPlayerLevelSettings":[{"CustomerProductsAmount":1,)"
                                         R"("MaxCustomersOnLevelAmount":1}]})"),
              "CustomersConfig.json: CustomerTemplates: needs at least one template name");
}

// Information is dropped while debug mode is off, but an error reaches its hook even then.
TEST(Logging, InformationOnlyInDebugModeErrorsAlways) {
    std::vector<std::string> seen;
    // The sink, the quiet setting and the Debug hooks are global; the hooks also refer to a local
    // list, so all are restored at the end.
    engine::Log::SetQuiet(true);
    Debug::OnLog = [&](const std::string& t) { seen.push_back(t); };
    Debug::OnError = [&](const std::string& t) { seen.push_back(t); };
    Debug::SetEnabled(false);
    Debug::Log("hidden");
    // Removing the sink shows that the error hook does not depend on it; the old sink is kept to
    // be put back.
    const auto previous = engine::Log::SetSink(nullptr);
    Debug::LogError("shown");
    Debug::SetEnabled(true);
    Debug::LogFormat("{0} and {1}", 1, "two");
    ColorLog::Log("warm", engine::Color::Rgb(1, 0.5f, 0));
    // The colour is written as hex digits with fractions cut off: 0.5 * 255 = 127.5 becomes 7F,
    // not 80.
    EXPECT_EQ(seen, (std::vector<std::string>{"Error: shown", "Log: 1 and two", "Log: <color=#FF7F00>warm</color>"}));
    engine::Log::SetSink(previous);
    engine::Log::SetQuiet(false);
    Debug::Reset();
}

// One exception takes two routes: the handler's callback gets the message with its stack, and the
// engine's log gets the message alone.
TEST(Logging, TheLogHandlerPassesAnExceptionsMessageAndStackAndForwardsItsLine) {
    std::vector<std::string> lines, passed;
    engine::Log::SetQuiet(true);
    // Set before the handler is installed, so that it is the sink the handler passes its line on
    // to.
    const auto previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view t) { lines.emplace_back(t); });
    Debug::LogHandler::Install([&](const std::string& t) { passed.push_back(t); });
    // Guard catches the exception and reports it, so the test goes on after the throw.
    engine::Hooks::Guard([] { throw std::runtime_error("till jammed"); });
    // Stops the test here if nothing came, since the next line reads the first entry.
    ASSERT_EQ(passed.size(), 1u);
    const std::string& text = passed.front();
    EXPECT_TRUE(text.starts_with("Exception: till jammed\n  at ")) << text;
    // One frame a line, down to the code that caught it and further.
    std::size_t frames = 0;
    // Each search starts one character past the last match, or it would find the same frame again.
    for (std::size_t at = text.find("\n  at "); at != std::string::npos; at = text.find("\n  at ", at + 1))
        ++frames;
    // A lower limit is enough, because the depth of the stack depends on the build and the test
    // runner.
    EXPECT_GE(frames, 2u) << text;
    EXPECT_FALSE(text.ends_with('\n'));
    EXPECT_EQ(lines, (std::vector<std::string>{"Exception: till jammed"})) << "the engine's log keeps its one line";
    engine::Log::SetSink(previous);
    engine::Log::SetQuiet(false);
    Debug::Reset();
}

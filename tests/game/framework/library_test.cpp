/*
 * Covers the small shared helpers one by one: the object registry, observable values and lists,
 * the timed float modifier, ground probes, localised labels, language lookup and the heap report.
 * Tests that need scenes, time or physics use the Library fixture and advance it with Step or
 * StepSeconds; the others are plain tests. Many of them record notifications or changed values and
 * compare the exact sequence, so the order in which things are announced is part of what is
 * checked.
 */
#include "engine/core/system_info.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/framework/localisation/localisation_assets.h"
#include "game/framework/localisation/localisation_service.h"
#include "game/framework/localisation/localization_object.h"
#include "game/framework/observables/character_helper.h"
#include "game/framework/observables/observable.h"
#include "game/framework/observables/observable_list.h"
#include "game/framework/observables/observable_modified_float.h"
#include "game/framework/registry/go_registry.h"
#include "support/rig.h"

#include <string>
#include <typeinfo>
#include <vector>

using namespace engine;
using Drovi::Localisation::LanguageType;
using Drovi::Localisation::LocalizationObject;
using Drovi::Utils::GORegistry;

namespace {

class Marker final : public Component {};
class Other final : public Component {};

class Library : public testing_support::Rig {
protected:
    // The registry is static, so its entries would otherwise carry over into the next test.
    ~Library() override { GORegistry::Reset(); }
};

TEST_F(Library, RegistryKindsKeepOneEntryEachAndEmptyAtSceneUnload) {
    app.Scenes().Register(0, "Holder", [](Scene& s) { s.CreateRoot("Root"); });
    app.Scenes().Register(1, "Other", [](Scene& s) { s.CreateRoot("Root"); });
    GORegistry::Init();
    app.Scenes().Load(0);
    Step();
    SceneObject& a = SceneObject::Create("A");
    SceneObject& b = SceneObject::Create("B");
    auto& marker = a.Add<Marker>();
    auto& collection = GORegistry::Get<Marker>();
    collection.Add(marker);
    // Adding the same component again leaves one entry, so a single Remove is enough to empty the
    // collection.
    collection.Add(marker);
    EXPECT_EQ(collection.Count(), 1);
    EXPECT_EQ(collection.Find(a).Get(), &marker);
    EXPECT_FALSE(collection.Find(b));
    collection.Remove(marker);
    EXPECT_EQ(collection.Count(), 0);

    // A second instance in the singleton destroys the first one's object.
    auto& first = a.Add<Other>();
    auto& second = b.Add<Other>();
    GORegistry::Singleton<Other>().Set(first);
    GORegistry::Singleton<Other>().Set(second);
    // The first instance's object is looked up only after a frame has passed, which gives its
    // destruction time to take effect.
    Step();
    EXPECT_EQ(GORegistry::Singleton<Other>().Instance().Get(), &second);
    EXPECT_TRUE(app.Scenes().ActiveScene()->Find("A") == nullptr) << "the first instance's object is destroyed";

    // Marker was first asked for through Get, which made it a plain collection; asking for the
    // hashed kind now fails instead of replacing it.
    EXPECT_THROW((void)GORegistry::GetByHash<Marker>(), std::bad_cast) << "a type keeps the kind it was first asked as";
    EXPECT_EQ(GORegistry::Print(),
              "Drovi::Utils::GORegistry: (anonymous namespace)::Marker (anonymous namespace)::Other");

    app.Scenes().Load(1);
    Step(2);
    // The count has to be read before the next line, because asking for Marker creates an entry
    // for it again.
    EXPECT_EQ(GORegistry::TypeCount(), 0);
    EXPECT_EQ(GORegistry::Get<Marker>().Count(), 0) << "a fresh, empty collection after the unload";
}

TEST(Observables, ValuesAndListsTellWhatChanged) {
    Drovi::Utils::Observable<int> value(3);
    std::vector<std::string> heard;
    value.OnChangedEvent +=
        [&](const int& from, const int& to) { heard.push_back(std::to_string(from) + ">" + std::to_string(to)); };
    value.OnUpdatedEvent += [&](const int& v) { heard.push_back("=" + std::to_string(v)); };
    // Three is already the value, so nobody is told. The 5 after it raises the changed event first
    // and then the updated one, and SetSilent stores 8 without raising either.
    value.SetValue(3);
    value.SetValue(5);
    value.SetSilent(8);
    EXPECT_EQ(heard, (std::vector<std::string>{"3>5", "=5"}));
    EXPECT_EQ(static_cast<int>(value), 8);

    Drovi::Utils::ObservableList<int> list({1, 2});
    heard.clear();
    list.OnAddedEvent += [&](const int& v) { heard.push_back("+" + std::to_string(v)); };
    list.OnRemovedEvent += [&](const int& v) { heard.push_back("-" + std::to_string(v)); };
    list.OnUpdatedEvent += [&](const std::vector<int>& v) { heard.push_back("#" + std::to_string(v.size())); };
    // Traced from {1, 2}: Add gives "#3" and "+3", Insert only "#4", Remove(2) "#3" and "-2", and
    // RemoveAt "#2" and "-0". The failed Remove and the Set are silent. Clear then reports 7 and 3
    // as removed, without an update for the empty list.
    list.Add(3);
    list.Insert(0, 0);
    EXPECT_TRUE(list.Remove(2));
    EXPECT_FALSE(list.Remove(9));
    list.RemoveAt(0);
    list.Set(0, 7);
    list.Clear();
    EXPECT_EQ(heard, (std::vector<std::string>{"#3", "+3", "#4", "#3", "-2", "#2", "-0", "-7", "-3"}));
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(Library, ModifiedFloatAppliesItsModifierUntilItsStopTime) {
    Drovi::Utils::ObservableModifiedFloat speed(4);
    int updates = 0;
    speed.OnUpdatedEvent += [&](float) { ++updates; };
    // Doubles 4 to 8 for one second from the given time; after 1.1 seconds the default is back.
    speed.MultiplyModifier(2, 1, app.GetTime().time);
    EXPECT_FLOAT_EQ(speed.Value(), 8);
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(speed.Value(), 4) << "the modifier has run out";
    speed.IncrementModifier(3, 1, app.GetTime().time);
    EXPECT_FLOAT_EQ(speed.Value(), 7);
    // A curved multiplier fades in from nothing to its whole effect along its curve.
    speed.CurvedMultiplyModifier(3, 2, Curve::Linear(0, 0, 1, 1));
    EXPECT_NEAR(speed.Value(), 4, 1e-4f);
    StepSeconds(1);
    EXPECT_NEAR(speed.Value(), 4 + (12 - 4) * 0.5f, 0.2f);
    speed.SetDefaultValue(4);
    speed.SetDefaultValue(std::numeric_limits<float>::quiet_NaN());
    // NaN never equals itself, so an ordinary comparison would report this repeat as a change.
    // Only the first NaN counts as an update, since 4 was already the default.
    speed.SetDefaultValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(updates, 1) << "an equal value, NaN included, tells nobody";
}

TEST_F(Library, GroundProbesKeepTheDirectionsThatHaveFloorAhead) {
    SceneObject& floor = SceneObject::Create("Floor");
    // The box is 1 high, so its top lies at height 0; it reaches from -0.5 to 0.5 in x and from 0
    // to 4 in z.
    floor.GetTransform().SetPosition({0, -0.5f, 2});
    floor.Add<BoxCollider>().SetSize({1, 1, 4}); // a strip one metre wide straight ahead
    Step();
    const Drovi::Engine::CalculateDirectionSettings settings{.RaysCount = 2,
                                                             .Layers = 0xFFFFFFFFu,
                                                             .PlusMinusAngle = 60,
                                                             .RaycastingPositionY = 1,
                                                             .RaycastingRadius = 1.5f,
                                                             .RaycastingDepth = 2};
    EXPECT_TRUE(Drovi::Engine::CharacterHelper::CanMove({0, 0, 1}, {0, 0, 0}, settings));
    EXPECT_FALSE(Drovi::Engine::CharacterHelper::CanMove({1, 0, 0}, {0, 0, 0}, settings));
    // The wish points 45 degrees off the strip, and turning it by 60 either way gives 15 degrees
    // on the far side and 105. At a distance of 1.5 the first lies 0.39 to the side, within the
    // half width of 0.5, while 45 degrees lies 1.06 to the side.
    const Vec3 way = Drovi::Engine::CharacterHelper::CalculateDirection({1, 0, 1}, {0, 0, 0}, settings);
    // Of the fan 15 degrees to the side, 45 and 105 degrees to the other, only the first has floor.
    EXPECT_NEAR(std::abs(way.x), std::sin(glm::radians(15.0f)), 1e-3f);
    EXPECT_NEAR(way.z, std::cos(glm::radians(15.0f)), 1e-3f);
}

TEST_F(Library, LabelsKeepTheirAuthoredTextAndFillTheirTemplate) {
    SceneObject& services = SceneObject::Create("Services");
    auto& service = services.Add<LocalisationService>();
    std::string text = "left over";
    EXPECT_FALSE(service.TryGetLocalizedValue("level", text));
    // A failed lookup also clears the caller's string, so old text cannot be mistaken for a
    // result.
    EXPECT_EQ(text, "");

    RectTransform& rt = CreateUiObject("LevelLabel");
    // The object stays inactive until the id and the template are set, so the label does not start
    // half configured.
    rt.Owner().SetActive(false);
    rt.Owner().Add<Text>().SetText("Day");
    auto& label = rt.Owner().Add<LocalizationObject>();
    label.Id = "level";
    label._textTemplate = "{0} {1}";
    rt.Owner().SetActive(true);
    Step();
    EXPECT_EQ(label.TextComponent()->GetText(), "Day") << "with a template, nothing happens before a value";
    // The authored text "Day" fills {0} and the value fills {1}.
    label.SetValue({std::int64_t{5}});
    EXPECT_EQ(label.TextComponent()->GetText(), "Day 5");

    SceneObject& bare = SceneObject::Create("Bare");
    bare.Add<LocalizationObject>();
    Step(3);
    const auto errors = TakeErrors();
    // Three frames pass but one error is expected, so the complaint must not repeat each frame.
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0], "Error: Dont have object for localize (Bare)");

    Drovi::Localisation::IdsAsset ids{{"a", "b"}};
    EXPECT_EQ(ids.GetIndexById("b"), 1);
    EXPECT_EQ(ids.GetIndexById("z"), -1);
    // The id "a" appears twice on purpose: the first entry wins.
    Drovi::Localisation::DataAsset data{{{"a", "A"}, {"a", "second"}}};
    EXPECT_EQ(data.GetContentById("a"), "A");
    EXPECT_EQ(data.GetContentById("z"), std::nullopt);
}

TEST(Languages, SystemLocalesMapToTheGamesLanguages) {
    // For Chinese the region decides: CN gives simplified, TW traditional, and no region the
    // general entry. Dutch is a real language that the game does not list, so it ends as Unknown
    // like "C" and the empty locale.
    const struct {
        const char* locale;
        LanguageType language;
    } cases[] = {{"fr_FR.UTF-8", LanguageType::French},
                 {"en", LanguageType::English},
                 {"zh_CN.UTF-8", LanguageType::ChineseSimplified},
                 {"zh_TW", LanguageType::ChineseTraditional},
                 {"zh", LanguageType::Chinese},
                 {"uk_UA", LanguageType::Ukrainian},
                 {"pt_BR", LanguageType::Portuguese},
                 {"nl_NL", LanguageType::Unknown},
                 {"C", LanguageType::Unknown},
                 {"", LanguageType::Unknown}};
    for (const auto& c : cases)
        EXPECT_EQ(LocalisationService::LanguageOf(SystemInfo::LanguageOf(c.locale)), c.language) << c.locale;
}

TEST(Memory, TheHeapReportsWhatItHolds) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps a heap of its own, which the allocator does not report";
#else
    EXPECT_GT(SystemInfo::HeapMemory().reserved, 0u);
#endif
}

} // namespace

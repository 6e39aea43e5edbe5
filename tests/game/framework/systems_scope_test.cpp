#include "game/economy/economics_system.h"
#include "game/economy/progression_system.h"
#include "game/floor/product_points.h"
#include "game/framework/services/systems_scope.h"
#include "game/framework/storage/save_system.h"
#include "game/framework/storage/storages.h"
#include "game/till/cash_desk_system.h"

#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "support/engine_fixture.h"
#include "support/memory_files.h"

using SystemLocator::SystemsScope;

namespace {

class Registry : public testing_support::EngineTest {
protected:
    Registry() {
        files = std::make_shared<testing_support::MemoryFiles>();
        app.SetDevice<engine::FileStore>(files);
        app.SetDevice<engine::Preferences>(std::make_shared<engine::Preferences>(files));
    }
    ~Registry() override { Drovi::Storages::Storages::Reset(); }

    /// A scope with two product registries and a till under it, built as a level scene builds it.
    engine::SceneObject& Scope() {
        auto& root = engine::SceneObject::Create("systems");
        root.SetActive(false);
        root.Add<SystemsScope>();
        first = &engine::SceneObject::Create("points", &root.GetTransform()).Add<ProductPoints>();
        second = &engine::SceneObject::Create("more points", &root.GetTransform()).Add<ProductPoints>();
        till = &engine::SceneObject::Create("till", &root.GetTransform()).Add<CashDeskSystem>();
        root.SetActive(true);
        return root;
    }

    std::shared_ptr<testing_support::MemoryFiles> files;
    ProductPoints* first = nullptr;
    ProductPoints* second = nullptr;
    CashDeskSystem* till = nullptr;
};

} // namespace

TEST_F(Registry, RegistersTheFirstOfEachSystemAndNullForTheMissingOnes) {
    SystemsScope::Reset();
    ProgressionSystem* none = nullptr;
    EXPECT_FALSE(SystemsScope::TryGet(none)); // no level yet: a logged failure
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Error: Failed to get system of type ProgressionSystem: ", 0), 0u) << errors[0];
    EXPECT_FALSE(SystemsScope::IsInitialied());

    Scope();
    EXPECT_TRUE(SystemsScope::IsInitialied());
    EXPECT_EQ(SystemsScope::Get<ProductPoints>(), first);
    EXPECT_EQ(SystemsScope::Get<CashDeskSystem>(), till);
    EXPECT_EQ(SystemsScope::Get<ProgressionSystem>(), nullptr);
    EXPECT_NE(SystemsScope::Get<EconomicsSystem>(), nullptr);
    EXPECT_NE(SystemsScope::Get<Core::Systems::SaveSystem::SaveSystem>(), nullptr);
    ProgressionSystem* missing = nullptr;
    EXPECT_TRUE(SystemsScope::TryGet(missing));
    EXPECT_EQ(missing, nullptr);
}

TEST_F(Registry, ANewLevelReplacesTheSystemsOfTheOldOne) {
    engine::SceneObject& old = Scope();
    ASSERT_NE(SystemsScope::Get<EconomicsSystem>(), nullptr);
    engine::Destroy(old);
    Step();
    // Between the levels nothing of the old one is handed out.
    EXPECT_TRUE(SystemsScope::IsInitialied());
    EXPECT_EQ(SystemsScope::Get<ProductPoints>(), nullptr);
    EXPECT_EQ(SystemsScope::Get<CashDeskSystem>(), nullptr);
    EXPECT_EQ(SystemsScope::Get<EconomicsSystem>(), nullptr);
    EXPECT_EQ(SystemsScope::Get<Core::Systems::SaveSystem::SaveSystem>(), nullptr);
    Scope();
    EXPECT_EQ(SystemsScope::Get<ProductPoints>(), first);
    // The new level's own economy (the old one's memory may be handed out again, so its address
    // tells nothing).
    EXPECT_NE(SystemsScope::Get<EconomicsSystem>(), nullptr);

    // Should a new scope be built before the old one goes, the new systems stay.
    engine::SceneObject& current = *first->Owner().Parent();
    Scope();
    engine::Destroy(current);
    Step();
    EXPECT_EQ(SystemsScope::Get<ProductPoints>(), first);
    EXPECT_EQ(SystemsScope::Get<CashDeskSystem>(), till);

    // A system destroyed on its own is not handed out either.
    engine::Destroy(*till);
    Step();
    EXPECT_EQ(SystemsScope::Get<CashDeskSystem>(), nullptr);
    EXPECT_EQ(SystemsScope::Get<ProductPoints>(), first);
}

TEST_F(Registry, LosingFocusSavesTheRecordAndGainingItDoesNot) {
    Scope();
    Step();
    app.SetFocus(true);
    Step();
    EXPECT_FALSE(files->Exists("GameStorage.json"));
    app.SetFocus(false);
    Step();
    EXPECT_TRUE(files->Exists("GameStorage.json"));
}

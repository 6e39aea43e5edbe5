/*
 * Raises the level events against a pool service and checks how many elements exist, in which
 * order their callbacks run and where they end up. The fixture registers two templates under the
 * service's path before it adds the service. All but the last test then raise the init event to
 * fill the pools. Callback order is recorded in one journal shared by the tests, which the fixture
 * empties at the start of each.
 */
#include "game/framework/events/services_events.h"
#include "game/framework/pools/pool_service.h"
#include "game/framework/utils/resources.h"

#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

using Drovi::Utils::Pool;

namespace {

std::vector<std::string> journal;

struct Shopper final : Drovi::Entities::Element {
    [[nodiscard]] int GetPoolStartElementsCount() const override { return 5; }
    void OnEnable() override { journal.push_back("enable"); }
    void Subscribe() override { journal.push_back("subscribe"); }
    void Unsubscribe() override { journal.push_back("unsubscribe"); }
};

// Overrides nothing, so its pool starts with the base class's count, which the first test expects
// to be 1.
struct Arrow final : Drovi::Entities::Element {};

class Pools : public testing_support::EngineTest {
protected:
    Pools() {
        journal.clear();
        Resources::AddTemplate(std::string(PoolService::PATH),
                               engine::Template<Shopper>("Shopper", [](engine::SceneObject& o) { o.Add<Shopper>(); }),
                               "Shopper");
        Resources::AddTemplate(std::string(PoolService::PATH),
                               engine::Template<Arrow>("Arrow", [](engine::SceneObject& o) { o.Add<Arrow>(); }),
                               "Arrow");
        service = &engine::SceneObject::Create("services").Add<PoolService>();
    }
    // The templates and the event handlers are shared by the whole process, so those of this test
    // would still be there in the next one.
    ~Pools() override {
        Resources::Clear();
        ServicesEvents::OnInit.Reset();
        ServicesEvents::OnDeInit.Reset();
    }
    PoolService* service = nullptr;
};

} // namespace

TEST_F(Pools, LevelStartFillsEachPoolToItsStartCount) {
    ServicesEvents::Init();
    EXPECT_EQ(service->GetPool<Shopper>().Count(), 5u);
    EXPECT_EQ(service->GetPool<Arrow>().Count(), 1u);
    const auto first = service->TakeElement<Shopper>();
    ASSERT_TRUE(first);
    // One element is taken and four are ready, five in all, so nothing is added. Counting ready
    // ones alone would make a sixth.
    ServicesEvents::Init(); // taken and ready elements both count
    EXPECT_EQ(service->GetPool<Shopper>().Count(), 5u);
}

TEST_F(Pools, SetUpRunsBeforeActivationAndTheSubscription) {
    ServicesEvents::Init();
    // Drops whatever the filling recorded, so that the journal holds this one take alone.
    journal.clear();
    bool wasActive = true;
    const auto shopper = service->TakeElement<Shopper>([&](Shopper& s) {
        wasActive = s.Owner().ActiveSelf();
        journal.push_back("set up");
    });
    EXPECT_FALSE(wasActive);
    EXPECT_EQ(journal, (std::vector<std::string>{"set up", "enable", "subscribe"}));
}

TEST_F(Pools, AnEmptyPoolGrowsAndReturningTwiceKeepsOneReadyEntry) {
    ServicesEvents::Init();
    Pool& arrows = service->GetPool<Arrow>();
    const auto a = service->TakeElement<Arrow>();
    const auto b = service->TakeElement<Arrow>(); // none ready: a new one
    EXPECT_EQ(arrows.Count(), 2u);
    a->ReturnToPool();
    a->ReturnToPool();
    // Only b is still out. A second ready entry for a would let two later takes receive the same
    // object.
    EXPECT_EQ(arrows.GetReadyElements().size(), 1u);
    EXPECT_EQ(arrows.GetPooledElements().size(), 1u);
}

TEST_F(Pools, LevelEndReturnsEveryTakenElementUnderItsContainer) {
    ServicesEvents::Init();
    engine::SceneObject& level = engine::SceneObject::Create("level");
    // Seven takes from a pool of five force two new elements, and all of them must come back, not
    // just the first five.
    for (int i = 0; i < 7; ++i) {
        service->TakeElement<Shopper>([&](Shopper& s) { s.GetTransform().SetParent(&level.GetTransform()); });
    }
    ServicesEvents::DeInit();
    Pool& shoppers = service->GetPool<Shopper>();
    EXPECT_TRUE(shoppers.GetPooledElements().empty());
    EXPECT_EQ(shoppers.Count(), 7u);
    for (const auto& s : shoppers.GetReadyElements()) {
        EXPECT_FALSE(s->Owner().ActiveSelf());
        EXPECT_EQ(s->Owner().Parent(), shoppers.Container());
    }
    EXPECT_TRUE(level.Children().empty());
}

TEST_F(Pools, AnUnknownTemplateIsAnError) {
    // No template is registered for this local type, so asking for its pool throws instead of
    // making an empty one.
    struct Stranger final : Drovi::Entities::Element {};
    EXPECT_THROW(service->GetPool<Stranger>(), std::invalid_argument);
}

#include "game/framework/services/systems_scope.h"

#include "engine/core/format.h"
#include "engine/core/type_name.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "game/customers/customer_system.h"
#include "game/day/working_day_system.h"
#include "game/economy/economics_system.h"
#include "game/economy/progression_system.h"
#include "game/economy/wallet_adapter.h"
#include "game/floor/box_container_factory.h"
#include "game/floor/i_box_storage.h"
#include "game/floor/product_points.h"
#include "game/framework/storage/save_system.h"
#include "game/framework/storage/storages.h"
#include "game/framework/utils/debug.h"
#include "game/till/cash_desk_system.h"

namespace SystemLocator {

using Core::Factories::BoxContainerFactory;
using Core::Systems::SaveSystem::SaveSystem;

SystemsScope::Registry::Registry() = default;
SystemsScope::Registry::~Registry() = default;

namespace {

/// The first of `components` that is, or implements, a T.
template <class T> T* First(const std::vector<engine::Ref<engine::Component>>& components) {
    for (const engine::Ref<engine::Component>& component : components) {
        if (auto* found = dynamic_cast<T*>(component.Get())) return found;
    }
    return nullptr;
}

} // namespace

void SystemsScope::OnCreate() {
    if (!_registry) engine::Application::AtEnd(Reset);
    _registry = std::make_unique<Registry>();
    Registry& r = *_registry;
    r.owner = this;
    ServiceLocator& locator = r.locator;

    r.saveSystem = std::make_unique<SaveSystem>();
    locator.RegisterService<SaveSystem>(r.saveSystem.get());
    // The scope's object and its active children, in hierarchy order, gathered once.
    const auto inScope = Owner().GetAllInChildren<engine::Component>();
    locator.RegisterService<ProgressionSystem>(First<ProgressionSystem>(inScope));
    locator.RegisterService<CustomerSystem>(First<CustomerSystem>(inScope));
    locator.RegisterService<WorkingDaySystem>(First<WorkingDaySystem>(inScope));
    locator.RegisterService<CashDeskSystem>(First<CashDeskSystem>(inScope));
    locator.RegisterService<IBoxStorage>(First<IBoxStorage>(inScope));
    locator.RegisterService<ProductPoints>(First<ProductPoints>(inScope));
    auto* boxStorage = locator.GetService<IBoxStorage>();
    auto* points = locator.GetService<ProductPoints>();
    r.economics = std::make_unique<EconomicsSystem>(engine::Ref<ProductPoints>(points), boxStorage,
                                                    Drovi::Storages::Storages::Get<GameStorage>().Data.ProductPrices);
    r.wallet = std::make_unique<WalletAdapter>();
    r.economics->SetWallet(r.wallet.get());
    locator.RegisterService<EconomicsSystem>(r.economics.get());
    r.boxFactory = std::make_unique<BoxContainerFactory>();
    locator.RegisterService<BoxContainerFactory>(r.boxFactory.get());

    auto* economics = r.economics.get();
    auto* cashDesk = locator.GetService<CashDeskSystem>();
    auto* progression = locator.GetService<ProgressionSystem>();
    auto* customers = locator.GetService<CustomerSystem>();
    if (progression) progression->Construct(economics, cashDesk, points, r.saveSystem.get());
    if (customers) customers->Construct(progression, cashDesk, points, economics);
    if (auto* day = locator.GetService<WorkingDaySystem>()) day->Construct(customers, r.saveSystem.get());
    if (cashDesk) cashDesk->Construct(economics);
    if (boxStorage) boxStorage->Construct(r.boxFactory.get(), r.saveSystem.get());
    // The floor's pieces take their collaborators here rather than looking them up later.
    if (points) {
        points->Construct(r.saveSystem.get(), boxStorage);
        points->SetEconomics(economics);
    }
    // The storages record the goods shoppers carry that the shelves cannot, with the boxes.
    if (boxStorage) boxStorage->SetProductPoints(points);

    r.saveSystem->NotifyDefaultProducts();
    _isInitialied = true;
}

void SystemsScope::OnDestroy() {
    // A new level's scope may have been built before this one goes; its registry stays. The plain
    // systems are kept until the next build, for the destroy hooks of this level's systems.
    if (_registry && _registry->owner == this) _registry->locator.Clear();
}

void SystemsScope::OnFocus(bool focused) {
    if (focused || !_registry) return;
    if (auto* save = _registry->locator.GetService<SaveSystem>()) save->Save();
}

void SystemsScope::LogFailure(std::type_index type, std::string_view message) {
    Debug::LogError(engine::Format("Failed to get system of type {0}: {1}", engine::TypeName(type), message));
}

void SystemsScope::Reset() {
    _registry.reset();
    _isInitialied = false;
}

} // namespace SystemLocator

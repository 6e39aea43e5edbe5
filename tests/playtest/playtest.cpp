// Plays the real game with no window: the bot restocks, prices, serves and buys units, day after
// day, and the run checks that nothing is logged as an error, that the game keeps moving and
// that coins and goods add up. Its last line is a JSON summary.

#include "engine/core/assets.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/canvas.h"
#include "game/customers/ai/customer_ai_state_machine.h"
#include "game/customers/customer.h"
#include "game/customers/customer_plan.h"
#include "game/customers/customer_system.h"
#include "game/day/working_day_system.h"
#include "game/economy/progression_system.h"
#include "game/floor/box_container.h"
#include "game/floor/box_storage.h"
#include "game/floor/container_product.h"
#include "game/floor/i_tutorials.h"
#include "game/floor/product_points.h"
#include "game/framework/configs/config.h"
#include "game/framework/configs/configs_loader.h"
#include "game/framework/configs/game_config.h"
#include "game/framework/configs/products_config.h"
#include "game/framework/configs/progression_config.h"
#include "game/framework/events/game_events.h"
#include "game/framework/events/services_events.h"
#include "game/framework/services/clock_service.h"
#include "game/framework/services/game_service.h"
#include "game/framework/services/services.h"
#include "game/framework/services/systems_scope.h"
#include "game/framework/storage/storages.h"
#include "game/framework/utils/debug.h"
#include "game/player/player.h"
#include "game/till/cash_desk_interaction_trigger.h"
#include "game/till/cash_desk_system.h"
#include "game/till/checkout_controller.h"
#include "game/till/products_on_belt.h"
#include "platform/gl/gl_render_device.h"
#include "platform/gl/headless_gl_context.h"
#include "playtest/newcomer_run.h"
#include "playtest/reckless_player.h"
#include "playtest/shopkeeper.h"
#include "support/game_process.h"
#include "support/newcomer.h"
#include "support/tutorial_guide.h"
#include <typeinfo>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>

using SystemLocator::SystemsScope;

namespace playtest {

namespace {

struct Options {
    int days = 1;
    std::uint64_t seed = 1;
    std::filesystem::path dataDir;
    std::filesystem::path shots;
    std::string dayEnd = "both"; ///< manual, auto, or both (days take turns)
    bool trace = false;
    bool reckless = false; ///< A careless player's moves between the careful ones.
    bool newcomer = false; ///< A new player who goes by the picture alone, at a real window's frame times.
};

float SavedCoins() { return Drovi::Storages::Storages::Get<GameStorage>().Data.Coins; }

/// The program's resident memory, in megabytes; 0 where the system does not tell.
double ResidentMegabytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    long size = 0, resident = 0;
    const bool read = std::fscanf(statm, "%ld %ld", &size, &resident) == 2;
    std::fclose(statm);
    return read ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

/// Goods checked out at the till and not yet paid for.
int CheckedOutGoods() {
    CashDeskSystem* till = SystemsScope::Get<CashDeskSystem>();
    const CheckoutController* checkout = till ? till->CheckoutController() : nullptr;
    if (!checkout || !checkout->CheckedOutPlace) return 0;
    return static_cast<int>(checkout->CheckedOutPlace->Owner().GetAllInChildren<ContainerProduct>(true).size());
}

/// Goods on their way to the till while the day runs: in shoppers' hands, on the belt and checked out.
int GoodsInPlay() {
    int inPlay = 0;
    if (const CustomerSystem* customers = SystemsScope::Get<CustomerSystem>()) {
        for (const auto& c : customers->Customers())
            if (c) inPlay += static_cast<int>(c->Owner().GetAllInChildren<ContainerProduct>(true).size());
    }
    if (CashDeskSystem* till = SystemsScope::Get<CashDeskSystem>()) {
        if (till->Belt())
            inPlay += static_cast<int>(till->Belt()->Owner().GetAllInChildren<ContainerProduct>(true).size());
    }
    return inPlay + CheckedOutGoods();
}

/// Where the goods are, product by product, for the trace: on the shelves (with what each shelf
/// would save), in the boxes, and on their way to the till.
void TraceGoods(const char* when) {
    std::string line;
    if (ProductPoints* points = SystemsScope::Get<ProductPoints>()) {
        for (const auto& unit : points->Points()) {
            if (!unit || !unit->Owner().ActiveInHierarchy()) continue;
            for (const auto& shelf : unit->Shelves()) {
                const GameStorage::ShelfData saved = shelf->GenerateData();
                line += engine::Format(" {0}:{1}/{2}", ToString(saved.ProductType), shelf->ItemsCount(), saved.Amount);
            }
        }
    }
    std::string boxes;
    if (const auto* storage = dynamic_cast<const BoxStorage*>(SystemsScope::Get<IBoxStorage>())) {
        for (const auto& box : storage->GetContainers())
            if (box) boxes += engine::Format(" {0}:{1}", ToString(box->ContainerProductType()), box->ProductsCount());
        for (const auto& waiting : storage->WaitingBoxes())
            boxes += engine::Format(" waiting {0}:{1}", ToString(waiting.ProductType), waiting.Amount);
    }
    std::string inPlay;
    auto add = [&](const char* where, engine::SceneObject& owner) {
        for (const auto& item : owner.GetAllInChildren<ContainerProduct>(true))
            inPlay += engine::Format(" {0}:{1}", where, ToString(item->ProductType()));
    };
    if (const CustomerSystem* customers = SystemsScope::Get<CustomerSystem>()) {
        for (const auto& c : customers->Customers())
            if (c) add("shopper", c->Owner());
    }
    if (CashDeskSystem* till = SystemsScope::Get<CashDeskSystem>()) {
        if (till->Belt()) add("belt", till->Belt()->Owner());
        const CheckoutController* checkout = till->CheckoutController();
        if (checkout && checkout->CheckedOutPlace) add("out", checkout->CheckedOutPlace->Owner());
    }
    const auto& data = Drovi::Storages::Storages::Get<GameStorage>().Data;
    std::string saved;
    for (const auto& unit : data.ProductPointsStates)
        for (const auto& shelf : unit.ShelfStates)
            saved += engine::Format(" {0}:{1}", ToString(shelf.ProductType), shelf.Amount);
    for (const auto& box : data.PurchasedBoxesData)
        saved += engine::Format(" box {0}:{1}", ToString(box.ProductType), box.Amount);
    std::fprintf(stderr, "          %s: shelves%s\n          boxes%s\n          in play%s\n          saved%s\n", when,
                 line.c_str(), boxes.c_str(), inPlay.c_str(), saved.c_str());
}

/// The wallet's movements as the game announces them, checked against what it holds.
class Ledger {
public:
    void Listen() {
        GameEvents::OnWalletCoinsAdded.Unsubscribe(this, &Ledger::Added);
        GameEvents::OnWalletCoinsRemoved.Unsubscribe(this, &Ledger::Removed);
        GameEvents::OnCustomerPayed.Unsubscribe(this, &Ledger::Payed);
        GameEvents::OnWalletCoinsAdded.Subscribe(this, &Ledger::Added);
        GameEvents::OnWalletCoinsRemoved.Subscribe(this, &Ledger::Removed);
        GameEvents::OnCustomerPayed.Subscribe(this, &Ledger::Payed);
        GameEvents::OnCustomerGetOutFromMarket.Unsubscribe(this, &Ledger::Left);
        GameEvents::OnCustomerGetOutFromMarket.Subscribe(this, &Ledger::Left);
        GameEvents::OnProductBought.Unsubscribe(this, &Ledger::Bought);
        GameEvents::OnProductBought.Subscribe(this, &Ledger::Bought);
        if (CashDeskSystem* till = SystemsScope::Get<CashDeskSystem>(); till && till->CheckoutController()) {
            CheckoutController& checkout = *till->CheckoutController();
            checkout.OnProductCheckedOut.Remove({this, &Ledger::Sold});
            checkout.OnProductCheckedOut.Add({this, &Ledger::Sold});
        }
    }
    void Forget() {
        GameEvents::OnWalletCoinsAdded.Unsubscribe(this, &Ledger::Added);
        GameEvents::OnWalletCoinsRemoved.Unsubscribe(this, &Ledger::Removed);
        GameEvents::OnCustomerPayed.Unsubscribe(this, &Ledger::Payed);
        GameEvents::OnCustomerGetOutFromMarket.Unsubscribe(this, &Ledger::Left);
        GameEvents::OnProductBought.Unsubscribe(this, &Ledger::Bought);
    }
    ~Ledger() { Forget(); }

    /// Starts the books from what the shop holds now.
    void Open(float coins, int goods) {
        _coins = coins;
        _goods = goods;
    }
    /// Checks the books against the shop; the faults found, if any.
    std::vector<std::string> Check(float coins, int goods) const {
        const int bought = _bought;
        std::vector<std::string> faults;
        const double expected = _coins + _added - _removed;
        if (std::abs(expected - coins) > 0.011 + _roundoff)
            faults.push_back("coins: the wallet holds " + std::to_string(coins) + " but its movements give " +
                             std::to_string(expected));
        if (std::abs(_sales - _payed) > 0.011)
            faults.push_back("sales: " + std::to_string(_sales) + " came in for " + std::to_string(_payed) + " paid");
        const int expectedGoods = _goods + bought - _sold - _binned;
        if (_unpaid > 0)
            faults.push_back("goods: shoppers left with " + std::to_string(_unpaid) + " they did not pay for");
        if (goods != expectedGoods)
            faults.push_back("goods: the shop holds " + std::to_string(goods) + " but " +
                             std::to_string(expectedGoods) + " were bought and not sold (" + std::to_string(_goods) +
                             " at the start, " + std::to_string(bought) + " bought, " + std::to_string(_sold) +
                             " sold, " + std::to_string(_binned) + " binned)");
        return faults;
    }
    [[nodiscard]] int Sold() const { return _sold; }
    [[nodiscard]] int Expected() const { return _goods + _bought - _sold - _binned; }
    [[nodiscard]] int Binned() const { return _binned; }
    /// The level came back with `change` goods more (or fewer) than it went away with, and with
    /// `topUp` coins a tutorial gave as it started over.
    void Restarted(int change, double topUp) {
        _goods += change;
        _coins += topUp;
        _binning = {};
    }
    /// Books the goods of each box that has come into the shop since the last look, bought or
    /// given (a tutorial hands one out); a box is seen before anything is taken out of it.
    void Watch() {
        // A box on its way to the bin with goods still in it is thrown away full: a player may
        // throw goods away, and the books lose them with it.
        if (_binning && !*_binning.box) {
            if (_binning.count > 0) {
                _binned += _binning.count;
                std::fprintf(stderr, "note: a box with %d goods went to the bin\n", _binning.count);
            }
            _binning = {};
        }
        if (Player::Instance && Player::Instance->Flight() == Player::BoxFlight::ToBin) {
            if (auto* held = dynamic_cast<BoxContainer*>(&Player::Instance->CurrentContainer()->BoxComponent()))
                _binning = {engine::Ref<BoxContainer>(held), held->ProductsCount()};
        }
        std::erase_if(_known, [](const engine::Ref<BoxContainer>& box) { return !box; });
        const auto* storage = dynamic_cast<const BoxStorage*>(SystemsScope::Get<IBoxStorage>());
        if (!storage) return;
        // A box that waited for room (the saved boxes outnumber the places) is on the books already.
        int fromWaiting = _waiting - Waiting(*storage);
        for (const auto& box : storage->GetContainers()) {
            if (!box || std::find(_known.begin(), _known.end(), box) != _known.end()) continue;
            _known.push_back(box);
            if (fromWaiting >= box->ProductsCount()) {
                fromWaiting -= box->ProductsCount();
                continue;
            }
            _bought += box->ProductsCount();
        }
        _waiting = Waiting(*storage);
    }
    /// The boxes the shop holds now are on the books already.
    void Know() {
        _known.clear();
        _binning = {};
        _waiting = 0;
        if (const auto* storage = dynamic_cast<const BoxStorage*>(SystemsScope::Get<IBoxStorage>())) {
            _known = storage->GetContainers();
            _waiting = Waiting(*storage);
        }
    }

private:
    static int Waiting(const BoxStorage& storage) {
        int goods = 0;
        for (const auto& box : storage.WaitingBoxes())
            goods += box.Amount;
        return goods;
    }
    void Added(float amount, CurrencySource source) {
        _added += amount;
        if (source == CurrencySource::ProductSell) _sales += amount;
        RoundOff();
    }
    void Removed(float amount, CurrencySource) {
        _removed += amount;
        RoundOff();
    }
    /// The wallet is a float: each movement may round it by half a step of its new amount, which
    /// over weeks of a thousand sales passes the cent.
    void RoundOff() {
        const float wallet = std::abs(static_cast<float>(_coins + _added - _removed));
        _roundoff += (std::nextafter(wallet, std::numeric_limits<float>::infinity()) - wallet) / 2;
    }
    void Payed(float amount) { _payed += amount; }
    void Sold(ProductType) { ++_sold; }
    /// A box bought on the shop's groceries page, whoever bought it: the bot or a tutorial's guide.
    void Bought(ProductType) { ++_boxesBought; }
    /// A shopper leaving with goods it has not paid for takes them out of the books.
    void Left(Customer& customer) {
        const auto carried = customer.Owner().GetAllInChildren<ContainerProduct>(true);
        if (carried.empty()) return;
        _unpaid += static_cast<int>(carried.size());
        std::fprintf(stderr, "note: %s left with %zu goods unpaid\n", customer.Owner().Name().c_str(), carried.size());
    }

    double _coins = 0, _added = 0, _removed = 0, _sales = 0, _payed = 0, _roundoff = 0;
    int _goods = 0, _sold = 0, _unpaid = 0, _bought = 0, _boxesBought = 0, _binned = 0;
    int _waiting = 0; ///< Goods in the boxes waiting for a place, at the last look.

    std::vector<engine::Ref<BoxContainer>> _known;
    /// The box on its way to the bin, and the goods in it.
    struct Binning {
        std::optional<engine::Ref<BoxContainer>> box;
        int count = 0;
        explicit operator bool() const { return box.has_value(); }
    } _binning;
};

/// What the working day keeps: it comes back whole after a restart or a quit.
struct DayFigures {
    float earned = 0;
    int spawned = 0, paid = 0;
    bool open = false;

    static DayFigures Now() {
        DayFigures d;
        if (const WorkingDaySystem* day = SystemsScope::Get<WorkingDaySystem>()) {
            d.earned = day->EarnedForDay();
            d.open = day->IsStoreOpen();
        }
        if (const CustomerSystem* customers = SystemsScope::Get<CustomerSystem>()) {
            d.spawned = customers->IDCustomerCounter();
            d.paid = customers->IDPayedCounter();
        }
        return d;
    }
    /// What differs in `after`; shoppers may have come in since.
    [[nodiscard]] std::vector<std::string> Compare(const DayFigures& after) const {
        std::vector<std::string> faults;
        if (std::abs(after.earned - earned) > 0.011f)
            faults.push_back("turned the day's takings of " + std::to_string(earned) + " into " +
                             std::to_string(after.earned));
        if (after.spawned < spawned || after.paid != paid)
            faults.push_back("turned the day's " + std::to_string(spawned) + " shoppers (" + std::to_string(paid) +
                             " paid) into " + std::to_string(after.spawned) + " (" + std::to_string(after.paid) +
                             " paid)");
        if (after.open != open) faults.push_back(std::string("left the store ") + (after.open ? "open" : "closed"));
        return faults;
    }
};

/// Shoppers that stand still where they should be moving. A shopper that goes from state to state
/// where it stands is not stuck: one whose list names only what one unit holds takes it there line
/// by line, a browse of a few seconds each, for as long as its list is.
class StuckWatch {
public:
    /// Looks at every shopper; the number newly found stuck.
    int Look(double now) {
        int found = 0;
        CustomerSystem* customers = SystemsScope::Get<CustomerSystem>();
        CashDeskSystem* till = SystemsScope::Get<CashDeskSystem>();
        CheckoutController* checkout = till ? till->CheckoutController() : nullptr;
        if (!customers) return 0;
        std::map<const Customer*, Seen> next;
        for (const auto& ref : customers->Customers()) {
            const Customer* c = ref.Get();
            if (!c) continue;
            Customer* before = nullptr;
            // A shopper in the queue waits for the one ahead, and the front one for the till.
            const bool queued =
                checkout && (checkout->FirstQueCustomer() == c || checkout->TryGetCustomerBeforeCustomer(*c, before));
            const auto* machine =
                dynamic_cast<const Core::CustomersSystem::AI::CustomerAIStateMachine*>(c->AIStateMachine());
            const void* state = machine ? machine->ActiveState() : nullptr;
            const int tries = c->CustomerPlan() ? c->CustomerPlan()->CurrentShelfTry() : 0;
            Seen seen{c->GetTransform().Position(), now, false, state, tries};
            if (const auto it = _seen.find(c); it != _seen.end()) {
                seen = it->second;
                const engine::Vec3 moved = c->GetTransform().Position() - seen.at;
                if (queued || std::hypot(moved.x, moved.z) > 0.05f || state != seen.state || tries != seen.tries) {
                    seen = {c->GetTransform().Position(), now, false, state, tries};
                } else if (!seen.reported && now - seen.since > kStill) {
                    seen.reported = true;
                    ++found;
                }
            }
            next[c] = seen;
        }
        _seen = std::move(next);
        return found;
    }
    void Clear() { _seen.clear(); }

private:
    /// Game seconds without a step, a new state or a unit visited, outside the queue.
    static constexpr double kStill = 60;
    struct Seen {
        engine::Vec3 at;
        double since;
        bool reported;
        const void* state; ///< The active state of the shopper's machine, compared only.
        int tries;         ///< Shelf units the shopper has been to.
    };
    std::map<const Customer*, Seen> _seen;
};

/// Pictures of the main moments, drawn from frames the game plays anyway: a picture asked for is
/// drawn over the next half second of play and saved from its last frame. Taking one adds no
/// frame, so the game runs the same course with pictures as without.
class Pictures {
public:
    /// No pictures when `folder` is empty or no drawing context can be made.
    Pictures(GameProcess& game, const std::filesystem::path& folder)
        : _game(game)
        , _folder(folder) {
        if (folder.empty()) return;
        std::filesystem::create_directories(folder);
        try {
            _gl = std::make_unique<engine::HeadlessGlContext>();
            _device = std::make_shared<engine::GlRenderDevice>();
        } catch (const engine::GlUnavailable& e) {
            std::fprintf(stderr, "playtest: no pictures: %s\n", e.what());
        }
    }
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;
    ~Pictures() { Save(); }

    explicit operator bool() const { return _device != nullptr; }

    /// Starts drawing for the picture `name`; one still being drawn is saved as it stands.
    void Take(const std::string& name) {
        if (!_device) return;
        Save();
        _name = name;
        _drawn = 0;
        _game.Modules().graphics.SetDevice(_device);
    }
    /// Called after each frame the game plays.
    void Drawn() {
        if (_name.empty()) return;
        if (++_drawn >= kFrames) Save();
    }
    /// Saves the picture being drawn from its last frame, before the game it shows goes away.
    void Save() {
        if (_name.empty()) return;
        const std::string name = std::exchange(_name, {});
        if (!_game.Running()) return;
        auto& graphics = _game.Modules().graphics;
        if (_drawn == 0) {
            std::fprintf(stderr, "note: no frame was drawn for the picture %s\n", name.c_str());
        } else {
            char number[32];
            std::snprintf(number, sizeof number, "%02d-", ++_taken);
            graphics.SaveScreenshot((_folder / (number + name + ".png")).string());
        }
        graphics.SetDevice(nullptr);
    }

private:
    static constexpr int kFrames = 30; ///< Frames drawn for one picture.
    GameProcess& _game;
    std::filesystem::path _folder;
    std::unique_ptr<engine::HeadlessGlContext> _gl;
    std::shared_ptr<engine::GlRenderDevice> _device;
    std::string _name; ///< The picture being drawn, or empty.
    int _drawn = 0;
    int _taken = 0;
};

int Play(const Options& options) {
    std::string error;
    auto data = engine::DataFolder::Open(options.dataDir, error);
    if (!data) {
        std::fprintf(stderr, "playtest: %s\n", error.c_str());
        return 2;
    }
    auto files = std::make_shared<engine::DataFolder>(std::move(*data));

    std::vector<std::string> errors;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level != engine::LogLevel::Error) return;
        errors.emplace_back(text);
        std::fprintf(stderr, "error: %.*s\n", static_cast<int>(text.size()), text.data());
    });
    engine::Log::SetQuiet(true);

    const auto wallStart = std::chrono::steady_clock::now();
    GameProcess game(files, options.seed);
    // The careless player restarts the level from the debug panel, shown in debug mode only.
    if (options.reckless) {
        game.setUp = [previous = game.setUp](engine::Application& app) {
            if (previous) previous(app);
            Debug::SetEnabled(true);
        };
    }

    Pictures pictures(game, options.shots);
    std::function<void(const std::string&)> shot;
    if (pictures) shot = [&](const std::string& name) { pictures.Take(name); };

    auto modeFor = [&](int day) {
        if (options.dayEnd == "manual") return true;
        if (options.dayEnd == "auto") return false;
        return day % 2 == 0;
    };
    // The configs are loaded again with each start of the program: the setting is made afresh.
    auto setDayEnd = [&](int day) {
        if (auto* config = Drovi::Configs::Configs::Get<GameConfig>()) config->SetManualDayEnd(modeFor(day));
    };
    setDayEnd(0);

    std::vector<std::string> faults;
    int stuck = 0;
    int days = 0;
    if (options.newcomer) game.frameSeconds = RealWindowFrames(options.seed);
    bool started = game.Start();
    if (!started) faults.emplace_back("the shop never became playable");
    std::optional<testing_support::Newcomer> newcomer;
    if (started && options.newcomer)
        newcomer.emplace(
            game.Bot(), [&game] { game.Step(); }, game.screen);

    Shopkeeper keeper(game, options.seed, shot);
    keeper.trace = options.trace;
    Ledger ledger;
    StuckWatch watch;
    if (started) {
        ledger.Listen();
        ledger.Open(SavedCoins(), Shopkeeper::GoodsInTheShop());
        ledger.Know();
        if (shot) shot("first-look");
    }

    double lastProgress = game.GameSeconds();
    auto signature = [&] {
        return std::to_string(SavedCoins()) + "/" + std::to_string(Shopkeeper::GoodsInTheShop()) + "/" +
               std::to_string(Shopkeeper::GoodsOnTheShelves()) + "/" + std::to_string(keeper.Stats().served) + "/" +
               std::to_string(SystemsScope::Get<CustomerSystem>()
                                  ? SystemsScope::Get<CustomerSystem>()->IDFinishedCounter() +
                                        SystemsScope::Get<CustomerSystem>()->IDCustomerCounter()
                                  : 0);
    };
    struct Closings {
        GameProcess* game;
        Shopkeeper* keeper;
        void Closed() { std::fprintf(stderr, "%8.1f  the store closed\n", game->GameSeconds()); }
        void Clicked() {
            const engine::Vec3 p = testing_support::Bot::Position();
            std::fprintf(stderr, "%8.1f  the sign was tapped while %s, from %.2f %.2f yaw %.0f\n", game->GameSeconds(),
                         keeper->doing, p.x, p.z, testing_support::Bot::Body().EulerAngles().y);
        }
    } closings{&game, &keeper};
    if (options.trace) {
        GameEvents::OnMarketClosed.Subscribe(&closings, &Closings::Closed);
        GameEvents::OnSignBoardClicked.Subscribe(&closings, &Closings::Clicked);
    }
    // A new day begins only from its summary's button; a level loaded otherwise leaves the books
    // on the last day's till.
    struct Reloads {
        Shopkeeper* keeper;
        std::string during;
        void DeInit() {
            if (during.empty()) during = keeper->doing;
        }
    } reloads{&keeper, {}};
    ServicesEvents::OnDeInit.Subscribe(&reloads, &Reloads::DeInit);
    // The careless player's closings: the books are checked as the level goes, and opened again
    // from what the shop holds once it is back.
    struct Reload {
        float coins = 0;
        /// The books count goods as sold once checked out; unpaid, they come back with the shop.
        int goods = 0, inPlay = 0, expected = 0, checkedOut = 0;
        bool tutorial = false;
        DayFigures day;
    } reload;
    int lostAtQuit = 0, resetByTutorials = 0;
    // Boxes are watched at every frame, so that one thrown in the bin is seen with what it held.
    bool watching = started;
    RecklessPlayer reckless(
        game, options.seed,
        [&] {
            pictures.Save();
            if (options.trace) TraceGoods("going");
            reload = {SavedCoins(),      Shopkeeper::GoodsInTheShop(), GoodsInPlay(),    ledger.Expected(),
                      CheckedOutGoods(), ITutorials::AnyActive(),      DayFigures::Now()};
            ledger.Forget();
            watching = false;
        },
        [&](bool back) {
            setDayEnd(days);
            reloads.during.clear();
            watch.Clear();
            keeper.LevelReloaded();
            lastProgress = game.GameSeconds();
            if (!back) {
                faults.emplace_back("day " + std::to_string(days + 1) + ": the shop did not come back after a restart");
                started = false;
                return;
            }
            // An unfinished tutorial starts over; its first steps set out the shop.
            if (reload.tutorial || ITutorials::AnyActive()) game.StepSeconds(1);
            const float coins = SavedCoins();
            const int goods = Shopkeeper::GoodsInTheShop();
            if (options.trace) TraceGoods("back");
            if (options.trace)
                std::fprintf(stderr, "%8.1f  back: coins %.2f -> %.2f, goods %d (+%d in play) -> %d\n",
                             game.GameSeconds(), reload.coins, coins, reload.goods, reload.inPlay, goods);
            // A tutorial started over tops the wallet up to what its purchases need, as it did the
            // first time; no restart takes coins away.
            const bool topUp = (reload.tutorial || ITutorials::AnyActive()) && coins > reload.coins;
            if (std::abs(coins - reload.coins) > 0.011f && !topUp)
                faults.push_back("day " + std::to_string(days + 1) + ": a restart turned " +
                                 std::to_string(reload.coins) + " coins into " + std::to_string(coins));
            // Goods a shopper had picked up and not yet paid for go back on their shelf when the
            // game closes, or to the storage in a box when it has been stocked full again; goods
            // checked out and unpaid come back too. An unfinished tutorial that starts over finds
            // the shop as it was left: it neither destroys what the player placed nor gives its own
            // goods again. The books go on from the shop that came back.
            const int change = goods - reload.expected;
            const int lost = reload.checkedOut - change;
            if (reload.tutorial)
                resetByTutorials -= lost;
            else
                lostAtQuit += lost;
            if (lost != 0)
                faults.push_back("day " + std::to_string(days + 1) + ": a restart" +
                                 (reload.tutorial ? " with a tutorial under way" : "") + " turned " +
                                 std::to_string(reload.goods) + " goods (and " + std::to_string(reload.inPlay) +
                                 " on their way) into " + std::to_string(goods));
            for (const std::string& f : reload.day.Compare(DayFigures::Now()))
                faults.push_back("day " + std::to_string(days + 1) + ": a restart " + f);
            ledger.Restarted(change, topUp ? coins - reload.coins : 0);
            ledger.Listen();
            ledger.Know();
            watching = true;
        });
    int offBy = 0, offFor = 0, lastMove = 0;
    game.afterFrame = [&] {
        pictures.Drawn();
        if (!watching || !GameProcess::InTheShop()) return;
        ledger.Watch();
        if (!options.trace) return;
        // A difference in the books that lasts two seconds is written with the bot's move.
        const int off = Shopkeeper::GoodsInTheShop() + GoodsInPlay() - ledger.Expected();
        offFor = off == offBy ? offFor + 1 : 0;
        offBy = off;
        if (offFor == 120 && off != lastMove) {
            lastMove = off;
            std::fprintf(stderr, "%8.1f  goods off by %d while %s\n", game.GameSeconds(), off, keeper.doing);
        }
    };
    std::string last = started ? signature() : std::string();
    double nextTrace = 0;
    int lastHeld = 0;
    std::vector<double> residentByDay;
    while (started && days < options.days && faults.empty()) {
        if (Shopkeeper::DaySummaryShown()) {
            ++days;
            residentByDay.push_back(std::round(ResidentMegabytes() * 10) / 10);
            if (options.trace)
                std::fprintf(stderr, "%8.1f  day %d ends, %.1f MB resident\n", game.GameSeconds(), days,
                             residentByDay.back());
            for (auto& f : ledger.Check(SavedCoins(), Shopkeeper::GoodsInTheShop()))
                faults.push_back("day " + std::to_string(days) + ": " + f);
            if (days >= options.days) break;
            setDayEnd(days);
            ledger.Forget();
            watching = false;
            watch.Clear();
            const int goodsBefore = Shopkeeper::GoodsInTheShop();
            const float coinsBefore = SavedCoins();
            if (!(newcomer ? newcomer->StartNextDay() : keeper.StartNextDay())) {
                faults.emplace_back("the next day did not start");
                break;
            }
            reloads.during.clear();
            // A tutorial the closing hour stopped starts over, and finds the shop as it was left.
            if (ITutorials::AnyActive()) {
                game.StepSeconds(1);
                const int change = Shopkeeper::GoodsInTheShop() - goodsBefore;
                resetByTutorials += change;
                if (change != 0)
                    faults.push_back("day " + std::to_string(days + 1) + ": a tutorial started over turned " +
                                     std::to_string(goodsBefore) + " goods into " +
                                     std::to_string(Shopkeeper::GoodsInTheShop()));
                // It tops the wallet up to what its purchases need, as it did the first time.
                ledger.Restarted(change, std::max(0.0f, SavedCoins() - coinsBefore));
            } else if (Shopkeeper::GoodsInTheShop() != goodsBefore) {
                faults.push_back("day " + std::to_string(days + 1) + " starts with " +
                                 std::to_string(Shopkeeper::GoodsInTheShop()) +
                                 " goods where the day before ended with " + std::to_string(goodsBefore));
            }
            ledger.Listen();
            ledger.Know();
            watching = true;
            lastProgress = game.GameSeconds();
            continue;
        }
        std::string did = newcomer ? newcomer->Act() : keeper.Act();
        ledger.Watch();
        if (options.reckless && reloads.during.empty()) {
            const std::string wild = reckless.Act();
            if (!started) break;
            ledger.Watch();
            if (!wild.empty()) did += (did.empty() ? "" : "; ") + wild;
        }
        if (!reloads.during.empty()) {
            faults.push_back("day " + std::to_string(days + 1) + " ended and the next began unasked, while " +
                             reloads.during);
            break;
        }
        if (options.trace) {
            const int inPlay = GoodsInPlay();
            int active = 0;
            std::map<std::string, int> where;
            if (engine::Scene* level = game.Level()) {
                for (const auto& root : level->Roots()) {
                    const auto all = root->GetAllInChildren<ContainerProduct>(false);
                    active += static_cast<int>(all.size());
                    if (!all.empty()) where[root->Name()] += static_cast<int>(all.size());
                }
            }
            std::string roots;
            for (const auto& [name, n] : where)
                roots += name + " " + std::to_string(n) + ", ";
            const int held = Shopkeeper::GoodsInTheShop() + inPlay;
            if (held != ledger.Expected() && held != lastHeld)
                std::fprintf(stderr, "          %d active products in the level: %s\n", active, roots.c_str());
            if (held != ledger.Expected() && held != lastHeld)
                std::fprintf(stderr, "%8.1f  goods: %d held (%d in play), %d expected, after %s\n", game.GameSeconds(),
                             held, inPlay, ledger.Expected(), did.empty() ? "waiting" : did.c_str());
            lastHeld = held;
        }
        if (options.trace && !did.empty()) std::fprintf(stderr, "%8.1f  %s\n", game.GameSeconds(), did.c_str());
        stuck += watch.Look(game.GameSeconds());
        // The newcomer's progress is what it sees change: a tutorial's next task is one.
        const std::string now = signature() + (newcomer ? newcomer->Task() : std::string());
        // Moves alone are no progress: a move that changes nothing, made again and again, is a stall.
        // A tutorial's steps may move nothing for a while, so while one runs its moves count.
        if (now != last || (!did.empty() && ITutorials::AnyActive() && !newcomer)) lastProgress = game.GameSeconds();
        if (options.trace && game.GameSeconds() >= nextTrace) {
            nextTrace = game.GameSeconds() + 10;
            const CustomerSystem* customers = SystemsScope::Get<CustomerSystem>();
            const IClockService* clock = ClockService::Instance;
            std::fprintf(stderr, "%8.1f  waiting: %02d:%02d%s, store %s, %d shoppers in (%d came), spawning %d\n",
                         game.GameSeconds(), clock ? clock->Hours() : -1, clock ? clock->Minutes() : -1,
                         clock && clock->IsTimeStarted() ? "" : " (stopped)",
                         Services::Game() && Services::Game()->IsMarketOpen() ? "open" : "closed",
                         customers ? customers->CustomersCount() : -1, customers ? customers->IDCustomerCounter() : -1,
                         customers ? customers->IsSpawningShoppers() : -1);
            CashDeskSystem* till = SystemsScope::Get<CashDeskSystem>();
            if (till && till->CheckoutController()) {
                const Customer* front = till->CheckoutController()->FirstQueCustomer();
                std::fprintf(stderr, "          queue front %s, carrying %d, placed %d\n",
                             front ? front->Owner().Name().c_str() : "-",
                             Player::Instance && Player::Instance->HasContainer(),
                             till->_interactionTrigger ? till->_interactionTrigger->IsPlayerPlaced() : -1);
            }
            for (const auto& c : customers ? customers->Customers() : std::vector<engine::Ref<Customer>>{}) {
                if (!c) continue;
                const auto* machine =
                    dynamic_cast<const Core::CustomersSystem::AI::CustomerAIStateMachine*>(c->AIStateMachine());
                const auto* state = machine ? machine->ActiveState() : nullptr;
                const engine::Vec3 p = c->GetTransform().Position();
                const engine::Vec3 at =
                    till && till->CheckoutController() ? till->CheckoutController()->CustomerPos() : engine::Vec3(0);
                std::fprintf(stderr, "          %s at %.2f %.2f (till %.2f %.2f) in %s\n", c->Owner().Name().c_str(),
                             p.x, p.z, at.x, at.z, state ? typeid(*state).name() : "-");
            }
        }
        last = now;
        if (game.GameSeconds() - lastProgress > 60) {
            faults.emplace_back("nothing has moved for 60 game seconds");
            std::fprintf(stderr, "note: the game as the guide sees it: %s\n",
                         testing_support::TutorialGuide::Describe().c_str());
            if (newcomer) {
                const std::filesystem::path picture = "newcomer-stall-" + std::to_string(options.seed) + ".png";
                std::fprintf(stderr, "note: the newcomer sees: %s\n", newcomer->Describe().c_str());
                if (SavePicture(game, picture))
                    std::fprintf(stderr, "note: the frame it stalled on: %s\n",
                                 std::filesystem::absolute(picture).c_str());
            }
            ++stuck;
            break;
        }
        if (stuck > 0) {
            faults.emplace_back("a shopper is stuck");
            break;
        }
    }

    ServicesEvents::OnDeInit.Unsubscribe(&reloads, &Reloads::DeInit);
    watching = false;

    // Closing and starting again must give back the same shop.
    if (started && faults.empty()) {
        const float coins = SavedCoins();
        const int goods = Shopkeeper::GoodsInTheShop();
        ledger.Forget();
        pictures.Save();
        game.Quit();
        if (!game.Start()) {
            faults.emplace_back("the shop did not start again");
        } else {
            if (std::abs(SavedCoins() - coins) > 0.001f) faults.emplace_back("coins changed over a restart");
            if (Shopkeeper::GoodsInTheShop() != goods) faults.emplace_back("goods changed over a restart");
        }
    }

    const auto& data2 = Drovi::Storages::Storages::Get<GameStorage>().Data;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    for (const auto& f : faults)
        std::fprintf(stderr, "fault: %s\n", f.c_str());
    for (const auto& n : keeper.Stats().notes)
        std::fprintf(stderr, "note: %s\n", n.c_str());
    nlohmann::json summary = {
        {"days", days},
        {"tutorials", static_cast<int>(data2.CompletedTutorialsIndexes.size())},
        {"served", newcomer ? newcomer->served : keeper.Stats().served},
        {"cash", newcomer ? newcomer->cash : keeper.Stats().cash},
        {"card", newcomer ? newcomer->card : keeper.Stats().card},
        {"level", data2.PlayerLevel},
        {"coins", std::round(static_cast<double>(data2.Coins) * 100) / 100},
        {"units_bought", keeper.Stats().unitsBought},
        {"boxes_bought", keeper.Stats().boxesBought},
        {"failed_moves", keeper.Stats().failedMoves},
        {"errors", static_cast<int>(errors.size())},
        {"stuck", stuck},
        {"faults", static_cast<int>(faults.size())},
        {"game_seconds", std::round(game.GameSeconds())},
        {"wall_seconds", std::round(wall * 10) / 10},
        {"rss_mb_by_day", residentByDay},
    };
    summary["goods_binned"] = ledger.Binned();
    // The units the shop owns, of those the level has room for.
    if (ProductPoints* points = SystemsScope::Get<ProductPoints>()) {
        summary["units_owned"] = points->GetItemStorages(true).size();
        summary["units_in_level"] = points->Points().size();
    }
    if (const auto* progression = Drovi::Configs::Configs::Get<ProgressionConfig>())
        summary["top_level"] = progression->MaxLevel() - 1;
    if (options.reckless) {
        summary["goods_lost_at_quit"] = lostAtQuit;
        summary["goods_reset_by_tutorials"] = resetByTutorials;
        const RecklessStats& r = reckless.Stats();
        summary["reckless"] = {{"taps", r.taps},
                               {"drags", r.drags},
                               {"two_fingers", r.twoFingers},
                               {"absurd_prices", r.absurdPrices},
                               {"focus_losses", r.focusLosses},
                               {"resizes", r.resizes},
                               {"restarts", r.restarts},
                               {"game_restarts", r.gameRestarts},
                               {"quits", r.quits}};
    }
    pictures.Save();
    game.Quit();
    engine::Log::SetSink({});
    std::printf("%s\n", summary.dump().c_str());
    return errors.empty() && faults.empty() && stuck == 0 ? 0 : 1;
}

} // namespace

} // namespace playtest

int main(int argc, char** argv) {
    CLI::App cli{"Plays Corner Market with a bot and checks that the game holds together.", "playtest"};
    playtest::Options options;
    std::string dataDir, shots;
    cli.add_option("--days", options.days, "Days to play")->check(CLI::Range(1, 1000));
    cli.add_option("--seed", options.seed, "Seed for the game and the bot; one seed gives one result");
    cli.add_option("--data-dir", dataDir, "Folder for the saved game (kept between runs)")->required();
    cli.add_option("--shots", shots, "Folder for pictures of the main moments");
    cli.add_option("--day-end", options.dayEnd, "How days end: manual, auto, or both in turn")
        ->check(CLI::IsMember({"manual", "auto", "both"}));
    cli.add_flag("--trace", options.trace, "Write each move and each failed one");
    cli.add_flag("--newcomer", options.newcomer,
                 "Play as a new player who decides from what the screen shows alone, at a real window's frame "
                 "times");
    cli.add_flag("--reckless", options.reckless,
                 "Between the careful moves, tap and drag anywhere, use two fingers, set absurd prices, lose the "
                 "focus, resize, restart and quit");
    CLI11_PARSE(cli, argc, argv);
    options.dataDir = dataDir;
    options.shots = shots;

    const auto assets = engine::Assets::Locate(argv[0], CM_SOURCE_ASSETS);
    if (!assets) {
        std::fprintf(stderr, "playtest: cannot find the game's assets (set CM_ASSETS)\n");
        return 2;
    }
    engine::Assets::SetRoot(*assets);
    try {
        Drovi::Configs::LoadAllConfigs();
    } catch (const Drovi::Configs::ConfigError& e) {
        std::fprintf(stderr, "playtest: %s\n", e.what());
        return 2;
    }
    return playtest::Play(options);
}

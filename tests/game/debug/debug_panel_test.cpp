#include "content/screens/screens_fixture.h"

#include "engine/graphics/virtual_camera.h"
#include "engine/ui/input_field.h"
#include "game/debug/button_panel_item_ui.h"
#include "game/debug/buttons_controller.h"
#include "game/debug/buttons_panel_ui.h"
#include "game/debug/debug_ui.h"
#include "game/debug/debug_ui_label.h"
#include "game/debug/fps_debug_ui.h"
#include "game/debug/levels_ui.h"
#include "game/framework/events/events_service.h"
#include "game/framework/services/game_service.h"
#include "game/framework/services/levels_service.h"
#include "game/framework/utils/debug.h"
#include "game/screens/game_ui.h"

using namespace engine;
using Drovi::Storages::Storages;

namespace {

/// The game service as the panel sees it: it counts the loads it is asked for.
class Game final : public IGameService {
public:
    // Read from the saved data at each call, so a level that the panel stores there is seen at
    // once.
    [[nodiscard]] int Level() const override { return Storages::Get<GameStorage>().Data.Level; }
    [[nodiscard]] bool IsGameOver() const override { return false; }
    [[nodiscard]] bool SettingsOpened() const override { return false; }
    [[nodiscard]] const EventData& MainLevelEvent() const override { return event; }
    [[nodiscard]] bool IsMarketOpen() const override { return false; }
    void Init() override {}
    void DeInit() override {}
    void Victory() override {}
    void Defeat() override {}
    // This and the next method only count. Nothing is reloaded, so the same screens stay up after
    // a press and can still be inspected.
    void Restart() override { ++restarts; }
    void LoadNextLevel() override { ++nextLevels; }
    void LoadGameLevel(std::function<void()>) override {}
    EventData event;
    int restarts = 0, nextLevels = 0;
};

/// Ten levels in the configured order.
class Levels final : public ILevelsService {
public:
    [[nodiscard]] int GetLevelIndex(int) const override { return 0; }
    // The leading :: is needed because the method has the same name as the type and hides it
    // inside the class.
    [[nodiscard]] const ::LevelsData& LevelsData() const override { return data; }
    [[nodiscard]] const ::EventsData& EventsData() const override { return events; }
    bool TryGetLevelEvents(int, std::vector<EventData>&) override { return false; }
    ::LevelsData data{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}};
    ::EventsData events;
};

// Switches the debug flag and installs both services for one test. The state is global, so the
// destructor has to put it back or the next test would inherit it.
struct DebugMode {
    explicit DebugMode(bool on) {
        Debug::SetEnabled(on);
        GameService::Instance = &game;
        LevelsService::Instance = &levels;
    }
    // The pointers are cleared in the body, which runs before the members they point to are
    // destroyed.
    ~DebugMode() {
        Debug::Reset();
        GameService::Instance = nullptr;
        LevelsService::Instance = nullptr;
    }
    Game game;
    Levels levels;
};

/// Every screen of the game, made with debug mode on.
class Panel : private DebugMode, public testing_support::Screens {
protected:
    // DebugMode is the first base, so its constructor runs before that of Screens and its
    // destructor after. With the bases swapped, the screens would be built before the flag and the
    // services are set. The default argument gives TEST_F the parameterless constructor it needs.
    explicit Panel(bool debug = true)
        : DebugMode(debug) {}
    DebugUI& Ui() { return Screen<DebugUI>(); }
    // A null button records a fatal failure and returns before the dereference, but only from this
    // helper; the calling test goes on.
    void Press(const Ref<Button>& button) {
        ASSERT_TRUE(button);
        TapOn(*button);
    }
    // Collected under the parent of the label template, where the console puts its lines. The
    // tests rely on the order: the oldest line is at the front, the newest at the back.
    std::vector<Ref<DebugUILabel>> Lines() {
        std::vector<Ref<DebugUILabel>> lines;
        Ui().LabelObject->Owner().Parent()->GetAllInChildren<DebugUILabel>(lines);
        return lines;
    }
    // Replaces the field's text. Two presses of Backspace are enough because the field holds at
    // most two characters here; a longer text would leave a remainder in front of the new one. The
    // release and the step between the presses make the second one a press of its own.
    void Type(InputField& field, std::string_view text) {
        TapOn(field);
        input.KeyDown(Key::Backspace);
        Step();
        input.KeyUp(Key::Backspace);
        Step();
        input.KeyDown(Key::Backspace);
        Step();
        input.KeyUp(Key::Backspace);
        input.TextEntered(text);
        Step();
    }
    // DebugMode is a private base, so its members can't be reached from the classes that TEST_F
    // derives from Panel. These references open them to the tests.
    Game& game = DebugMode::game;
    Levels& levels = DebugMode::levels;
};

class PanelOff : public Panel {
protected:
    PanelOff()
        : Panel(false) {}
};

TEST_F(PanelOff, WithoutDebugModeThePanelWiresNothing) {
    EXPECT_FALSE(Debug::OnLog);
    EXPECT_FALSE(Debug::OnError);
    Ui().SetActive(true);
    Step();
    // With debug mode on, the same button brings 1000 coins, so an empty wallet shows that no
    // handler was attached.
    Press(Ui()._addCoinsButton);
    EXPECT_FLOAT_EQ(wallet->WalletCoins(), 0) << "its buttons do nothing";
    EXPECT_EQ(Ui()._versionParent->Owner().Parent(), &Ui().Owner().GetInChildren<RectTransform>()->Owner())
        << "the version line stays inside the hidden panel";
}

TEST_F(Panel, TheConsoleShowsColouredLinesAndOpensOne) {
    DebugUI& ui = Ui();
    ui.SetActive(true);
    Press(ui._logButton);
    ASSERT_TRUE(ui._logUI->ActiveSelf());
    // The console may already hold lines, so the check below is on the growth and not on the
    // total.
    const int before = static_cast<int>(Lines().size());
    const int limit = ui.LabelObject->_charsCount;
    Debug::Log(std::string(static_cast<std::size_t>(limit) - 5, 'a'));      // "Log: " and the rest: exactly the limit
    Debug::LogError(std::string(static_cast<std::size_t>(limit) - 6, 'b')); // "Error: " makes it one longer
    Step();
    auto lines = Lines();
    ASSERT_EQ(static_cast<int>(lines.size()), before + 2);
    const std::string ink = DebugUILabel::HexRgba(ui._logColor), red = DebugUILabel::HexRgba(ui._errorColor);
    const std::string whole = "Log: " + std::string(static_cast<std::size_t>(limit) - 5, 'a');
    EXPECT_EQ(lines[lines.size() - 2]->_textMesh->GetText(), "<color=#" + ink + ">" + whole + "</color>");
    // The prefix has 7 characters, so this text is 7 + limit - 6 = limit + 1 long. The console
    // line therefore loses exactly the last 'b' and gains the suffix; the colour tags don't count
    // towards the limit.
    const std::string error = "Error: " + std::string(static_cast<std::size_t>(limit) - 6, 'b');
    EXPECT_EQ(lines.back()->_textMesh->GetText(),
              "<color=#" + red + ">" + error.substr(0, static_cast<std::size_t>(limit)) + "...(open details)</color>");

    Press(lines.back()->_button);
    ASSERT_TRUE(ui._detailDebugUI->ActiveSelf());
    EXPECT_EQ(ui._detailDebugUI->GetInChildren<Text>()->GetText(), "<color=#" + red + ">" + error + "</color>");
    Press(ui._detailDebugUI->Get<Button>());
    EXPECT_FALSE(ui._detailDebugUI->ActiveSelf());

    // An exception that ends a hook reaches the console through the log handler.
    struct Thrower final : Component {
        void OnFirstFrame() override { throw std::runtime_error("shelf on fire"); }
    };
    SceneObject::Create("Thrower").Add<Thrower>();
    Step();
    // The error logged on purpose earlier comes first, uncut and with its prefix. The exception's
    // entry is the message alone, without the frames.
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{error, "Exception: shelf on fire"}));
    // Its line opens with the message; the frames of the hook that caught it follow.
    const std::string full = Lines().back()->DebugText();
    EXPECT_TRUE(full.starts_with("Exception: shelf on fire\n  at ")) << full;

    for (int i = 0; i < DebugUI::MAX_DEBUG_LABELS_COUNT + 1; ++i)
        Debug::Log("line " + std::to_string(i));
    Step();
    lines = Lines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(DebugUI::MAX_DEBUG_LABELS_COUNT));
    EXPECT_EQ(lines.front()->DebugText(), "Log: line 1") << "the oldest line made room";
}

TEST_F(Panel, ALineLoggedWhileTheFrameWalksTheConsoleFreesNothingTheWalkStillReads) {
    DebugUI& ui = Ui();
    ui.SetActive(true);
    Press(ui._logButton);
    for (int i = 0; i < DebugUI::MAX_DEBUG_LABELS_COUNT; ++i)
        Debug::Log("line " + std::to_string(i));
    Step();
    const std::vector<Ref<DebugUILabel>> full = Lines();
    ASSERT_EQ(full.size(), static_cast<std::size_t>(DebugUI::MAX_DEBUG_LABELS_COUNT));

    // A hook on the panel's own object, so the frame walks the console's lines after it.
    struct Chatter final : Component {
        void OnFrame() override {
            if (!armed) return;
            // Cleared before logging, so the hook logs once however many frames follow.
            armed = false;
            Debug::Log("from a hook");
            oldestAliveAfterTheLog = static_cast<bool>(oldest);
        }
        Ref<DebugUILabel> oldest;
        bool armed = false;
        bool oldestAliveAfterTheLog = false;
    };
    auto& chatter = ui.Owner().Add<Chatter>();
    // A Ref turns false once its object is destroyed, so the line's life can be tested without
    // touching freed memory.
    chatter.oldest = full.front();
    chatter.armed = true;
    Step();
    EXPECT_TRUE(chatter.oldestAliveAfterTheLog) << "the oldest line is destroyed when the frame ends, not at once";
    EXPECT_FALSE(chatter.oldest) << "and it is gone after the frame";
    const std::vector<Ref<DebugUILabel>> lines = Lines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(DebugUI::MAX_DEBUG_LABELS_COUNT));
    EXPECT_EQ(lines.front()->DebugText(), "Log: line 1");
    EXPECT_EQ(lines.back()->DebugText(), "Log: from a hook");
}

TEST_F(Panel, TheFrameRateFieldTakesTwoDigitsBetweenTenAndNinetyNine) {
    DebugUI& ui = Ui();
    ui.SetActive(true);
    Step();
    InputField& field = *ui._targetFpsField;
    EXPECT_EQ(field.GetText(), "60");
    const struct {
        const char* typed;
        const char* shown;
        int rate;
    } cases[] = {{"5", "10", 10}, {"99", "99", 99}, {"123", "12", 12}, {"4a", "10", 10}};
    // Each case types over the result of the one before. "5" is raised to the minimum of 10, "123"
    // loses its third digit, and in "4a" only the 4 counts, which is again raised to 10.
    for (const auto& c : cases) {
        Type(field, c.typed);
        Press(ui._targetFpsButton);
        EXPECT_EQ(field.GetText(), c.shown) << c.typed;
        EXPECT_EQ(app.GetTime().targetFrameRate, c.rate) << c.typed;
    }
    // Text without a number gives no rate at all, not the minimum.
    EXPECT_EQ(DebugUI::ParseTargetFps("x"), std::nullopt);
    EXPECT_EQ(DebugUI::ParseTargetFps(""), std::nullopt);
}

TEST_F(Panel, TheLevelPickerStartsTheDayOfItsButton) {
    DebugUI& ui = Ui();
    ui.SetActive(true);
    Press(ui._configLevelsButton);
    Step();
    std::vector<Ref<Button>> buttons;
    ui._configLevelsUI->GetAllInChildren<Button>(buttons);
    ASSERT_EQ(buttons.size(), 10u);
    EXPECT_EQ(buttons[0]->Owner().Name(), "1");
    EXPECT_EQ(buttons[9]->Owner().GetInChildren<Text>()->GetText(), "10");
    Press(buttons[2]);
    EXPECT_EQ(Storages::Get<GameStorage>().Data.Level, 2);
    EXPECT_EQ(game.nextLevels, 1) << "the next-level step then starts level 3";
}

TEST_F(Panel, SwitchesCoinsAndTheStorageWipe) {
    DebugUI& ui = Ui();
    ui.SetActive(true);
    Step();
    // The info button is lit while HideInfo is false, the reverse of the flag's name, so pressing
    // it sets the flag and takes the lit colour away.
    const Color off = ui._defaultButtonColor, on = ui._activeButtonColor;
    EXPECT_EQ(ui._hideInfoButton->targetGraphic->GetColor(), on) << "the version line is shown";
    Press(ui._hideInfoButton);
    EXPECT_TRUE(Storages::Get<GameStorage>().Data.HideInfo);
    EXPECT_FALSE(ui._versionParent->Owner().ActiveSelf());
    EXPECT_EQ(ui._hideInfoButton->targetGraphic->GetColor(), off);
    Press(ui._enableFingerButton);
    EXPECT_TRUE(Storages::Get<GameStorage>().Data.EnableFinger);
    EXPECT_EQ(game.restarts, 1);
    Press(ui._addCoinsButton);
    EXPECT_FLOAT_EQ(wallet->WalletCoins(), 1000);
    // The file has to exist before the wipe, or its absence afterwards would prove nothing.
    ASSERT_TRUE(files->Exists("GameStorage.json"));

    Press(ui._clearStorageButton);
    EXPECT_FALSE(files->Exists("GameStorage.json"));
    EXPECT_TRUE(app.QuitRequested());
    // Whatever still happens on the way out (a last coin, a lost focus) writes nothing back.
    wallet->AddWalletCoins(5, CurrencySource::None);
    app.SetFocus(false);
    Step();
    EXPECT_FALSE(files->Exists("GameStorage.json"));
}

TEST_F(Panel, TheCameraSwitcherMakesThePressedCameraLive) {
    auto make = [&] {
        SceneObject& rig = SceneObject::Create("Cameras");
        // Kept inactive while the cameras are added, so the switcher comes to life with both lists
        // complete. The lists run in parallel: a name belongs to the camera at the same index.
        rig.SetActive(false);
        auto& switcher = rig.Add<ButtonsController>();
        for (const char* name : {"Player", "Shop", "Till"}) {
            auto& camera = SceneObject::Create(name, &rig.GetTransform()).Add<VirtualCamera>();
            switcher._cams.emplace_back(&camera);
            switcher._camNames.emplace_back(name);
        }
        rig.SetActive(true);
        return Ref<ButtonsController>(&switcher);
    };
    Screen<GameUI>().SetActive(true);
    Ref<ButtonsController> switcher = make();
    Step();
    // Captures the switcher by reference, so after the reassignment below it reads the cameras of
    // the new one.
    auto priorities = [&] {
        std::vector<int> p;
        for (const auto& camera : switcher->_cams)
            p.push_back(camera->priority);
        return p;
    };
    EXPECT_EQ(priorities(), (std::vector<int>{100, 10, 10}));
    ButtonsPanelUI& panel = *Screen<GameUI>().ButtonsPanel;
    ASSERT_EQ(panel.Items().size(), 3u);
    EXPECT_EQ(panel.Items()[2]->_textMesh->GetText(), "Till");
    Step();
    Press(panel.Items()[2]->_button);
    EXPECT_EQ(priorities(), (std::vector<int>{10, 10, 100}));

    // The next level's switcher takes over the same buttons.
    Destroy(switcher->Owner());
    switcher = make();
    Step(2);
    // Still three items, not six: the first switcher's buttons were not left beside the new ones.
    EXPECT_EQ(panel.Items().size(), 3u);
    Press(panel.Items()[1]->_button);
    EXPECT_EQ(priorities(), (std::vector<int>{10, 100, 10}));
}

TEST_F(Panel, TheOverlayShowsASteadySixtyAfterItsFifthStep) {
    DebugUI& ui = Ui();
    ui.SetActive(true);
    FPSDebugUI& overlay = *ui._fpsUI->Get<FPSDebugUI>();
    // Taken before the overlay opens, to show that the text stays as it was until the fifth step.
    const std::string before = overlay._fpsText->GetText();
    Press(ui._fpsButton);
    ASSERT_TRUE(ui._fpsUI->ActiveSelf());
    Step(3);
    EXPECT_EQ(overlay._fpsText->GetText(), before) << "its first step came with the press; four so far";
    Step();
    const std::string shown = overlay._fpsText->GetText();
    EXPECT_NE(shown.find(">60 fps</color>   average 60   min 60   max 60"), std::string::npos) << shown;
    EXPECT_NEAR(overlay.FrameRateHistory().back(), 60, 1e-3f);
    Debug::LogWarning("shelf half empty");
    EXPECT_EQ(overlay._consoleText->GetText(), "Warning: shelf half empty");
}

} // namespace

namespace {

TEST_F(Panel, TheDKeyOrFiveFingersToggleThePanelOncePerGesture) {
    EventsService::CollectEvents();
    SceneObject::Create("GameService").Add<GameService>();
    Step(3);
    DebugUI& ui = Ui();
    ASSERT_FALSE(ui.ActiveSelf());
    input.KeyDown(Key::D);
    // The even number matters: a toggle on every frame would end with the panel closed, and the
    // check would catch it. The ten steps with five fingers down work the same way from the open
    // panel.
    Step(20);
    EXPECT_TRUE(ui.ActiveSelf()) << "held for a third of a second, it opened once";
    input.KeyUp(Key::D);
    Step(2);
    EXPECT_TRUE(ui.ActiveSelf());
    for (int finger = 0; finger < 5; ++finger)
        input.FingerDown(finger, {100.0f + 150.0f * static_cast<float>(finger), 1800});
    Step(10);
    EXPECT_FALSE(ui.ActiveSelf());
    for (int finger = 0; finger < 5; ++finger)
        input.FingerUp(finger, {100.0f + 150.0f * static_cast<float>(finger), 1800});
    // With all fingers lifted for two frames, the four that follow start a new gesture and are not
    // the rest of the old one.
    Step(2);
    for (int finger = 0; finger < 4; ++finger)
        input.FingerDown(finger, {100.0f + 150.0f * static_cast<float>(finger), 1800});
    // An odd number of steps, so even a toggle on every frame would leave the panel open and be
    // noticed.
    Step(5);
    EXPECT_FALSE(ui.ActiveSelf()) << "four fingers are not enough";
}

} // namespace

#include "screens_fixture.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/audio/haptics.h"
#include "engine/core/web_browser.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/effects/notification.h"
#include "game/feedback/feedback_service.h"
#include "game/framework/configs/clock_config.h"
#include "game/framework/configs/game_config.h"
#include "game/framework/services/clock_service.h"
#include "game/framework/services/version_service.h"
#include "game/publisher/remote_service.h"
#include "game/screens/experience_progress.h"
#include "game/screens/game_ui.h"
#include "game/screens/progression_ui.h"
#include "game/screens/settings_ui.h"
#include "game/screens/time_widget.h"
#include "game/screens/update_ui.h"
#include "game/screens/victory_ui.h"
#include "support/fixed_remote.h"

#include <nlohmann/json.hpp>

namespace {

// The handlers capture this fixture, while the events are global and outlive it. Each subscription
// made in the constructor is therefore taken back in the destructor with the same owner and
// number; one left behind would call into a destroyed fixture during a later test.
class Hud : public testing_support::Screens {
protected:
    Hud() {
        GameEvents::OnUIOpened.SubscribeFull(this, 1, [this](BaseUI& ui) { opened.push_back(&ui); });
        GameEvents::OnUIClosed.SubscribeFull(this, 2, [this](BaseUI& ui) { closed.push_back(&ui); });
        GameEvents::OnThrowButtonClicked.Subscribe(this, 3, [this] { ++thrown; });
    }
    ~Hud() override {
        GameEvents::OnUIOpened.UnsubscribeFull(this, 1);
        GameEvents::OnUIClosed.UnsubscribeFull(this, 2);
        GameEvents::OnThrowButtonClicked.Unsubscribe(this, 3);
    }

    std::vector<BaseUI*> opened, closed;
    int thrown = 0;
};

TEST_F(Hud, EveryButtonReachesWhatItShouldThroughATouch) {
    GameUI& hud = Screen<GameUI>();
    int shop = 0, endDay = 0, settings = 0, restart = 0, skip = 0;
    hud.OnToggleShop = [&] { ++shop; };
    hud.OnEndDay = [&] { ++endDay; };
    hud.SettingsButton->onClick.Add([&] { ++settings; });
    hud.RestartButton->onClick.Add([&] { ++restart; });
    hud.SkipButton->onClick.Add([&] { ++skip; });
    hud.SetActive(true);
    // These three are switched on by hand, so that the test does not depend on when the game
    // itself would show them.
    for (engine::Button* b : {hud.EndDayButton.Get(), hud.RestartButton.Get(), hud.SkipButton.Get()})
        b->Owner().SetActive(true);
    hud.SetThrowButtonActive(true);
    Step();
    // Each row pairs a button with the counter its touch must raise. The counters are held by
    // pointer, so the loop reads their values as they change.
    const struct {
        engine::Button* button;
        const int* count;
    } cases[] = {{hud.ProductsButton.Get(), &shop},     {hud.EndDayButton.Get(), &endDay},
                 {hud.SettingsButton.Get(), &settings}, {hud.RestartButton.Get(), &restart},
                 {hud.SkipButton.Get(), &skip},         {hud.ThrowBoxButton.Get(), &thrown}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->Owner().Name());
        const int before = *c.count;
        TapOn(*c.button);
        EXPECT_EQ(*c.count, before + 1);
    }
    // The check in the loop looks only at the tapped button's own counter. If a touch on restart
    // also raised the shop's counter, the loop would pass that row, but the sum would be 7.
    EXPECT_EQ(shop + endDay + settings + restart + skip + thrown, 6) << "each touch reached one button only";

    hud.SetActive(false);
    hud.SetActive(true);
    Step();
    // The shop counter stands at 1 from the loop above; a listener added twice would take it to 3.
    TapOn(*hud.ProductsButton);
    EXPECT_EQ(shop, 2) << "showing the HUD again does not add a second listener";
}

TEST_F(Hud, TheNotificationTemplateMakesAPopupThatFollowsItsPointAndClosesAtATap) {
    GameUI& hud = Screen<GameUI>();
    EXPECT_TRUE(hud.badPrice);
    EXPECT_EQ(hud.excludedEmotionNotifications, std::vector<EmotionStatus>{EmotionStatus::Joy});
    EXPECT_TRUE(hud.notifications.empty());
    EXPECT_GT(hud.visibleNotifications, 0);
    EXPECT_GT(hud.notificationLifeTime, 0);
    hud.SetActive(true);
    ASSERT_TRUE(hud.notificationTemplate.Valid());
    auto popup = hud.notificationTemplate.Instantiate(&hud.GetTransform());
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->Button() && popup->Icon() && popup->NoItemIcon() && popup->anim);
    // Far longer than the test runs, so the popup can close only by the tap and not by its own
    // age.
    popup->LifeTime = 60;
    int destroyed = 0;
    popup->OnDestroyed = [&] { ++destroyed; };
    Step();
    ASSERT_TRUE(popup->LerpTarget()) << "its target point is made on its first frame";
    // The target is moved 200 units to the right of the popup, and half a second later more than
    // half of that way must be covered.
    popup->LerpTarget()->GetTransform().SetPosition(popup->GetTransform().Position() + engine::Vec3(200, 0, 0));
    const float startX = popup->GetTransform().Position().x;
    StepSeconds(0.5f);
    EXPECT_GT(popup->GetTransform().Position().x, startX + 100) << "it glides toward its point";
    EXPECT_FALSE(popup->Closing());
    TapOn(*popup->Button());
    Step();
    EXPECT_TRUE(popup->Closing()) << "a tap closes it at once";
    ASSERT_TRUE(popup->anim->Clip());
    EXPECT_EQ(popup->anim->Clip()->Name(), UI::Notifications::Notification::CloseClip);
    // The popup is destroyed when its closing clip ends, so the wait is taken from the clip's own
    // length with a little to spare.
    StepSeconds(popup->anim->Clip()->Length() + 0.2f);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(popup) << "gone after its closing clip";
}

TEST_F(Hud, ThrowButtonShowsOnlyWhenAllowed) {
    GameUI& hud = Screen<GameUI>();
    bool allowed = false;
    // The rule reads the local flag by reference, so changing the flag below changes its answer.
    // The button does not follow by itself: it is asked for again after each change.
    hud.ThrowAllowed = [&] { return allowed; };
    hud.SetThrowButtonActive(true);
    EXPECT_FALSE(hud.ThrowBoxButton->Owner().ActiveSelf()) << "before the product-buy tutorial";
    allowed = true;
    hud.SetThrowButtonActive(true);
    EXPECT_TRUE(hud.ThrowBoxButton->Owner().ActiveSelf());
    hud.SetThrowButtonActive(false);
    EXPECT_FALSE(hud.ThrowBoxButton->Owner().ActiveSelf());
}

TEST_F(Hud, HidingTheNewBadgeTwiceRestartsTheDelay) {
    GameUI& hud = Screen<GameUI>();
    hud.SetActive(true);
    hud.ShowNewLabel(true);
    EXPECT_TRUE(hud.shopNewLabel->Owner().ActiveSelf());
    // The waits are fractions of the clip so that they overlap as intended. With hidings at 0 and
    // 0.6 clip lengths, the first would end at 1.0 and the second ends at 1.6; the checks at 1.2
    // and 1.8 fall on either side of the second end.
    const float clip = hud.shopNewLabel->Owner().Get<engine::Animation>()->State("NotifyNewHide")->Length();
    hud.ShowNewLabel(false);
    StepSeconds(clip * 0.6f);
    hud.ShowNewLabel(false);
    StepSeconds(clip * 0.6f);
    EXPECT_TRUE(hud.shopNewLabel->Owner().ActiveSelf()) << "the first hiding was cancelled";
    EXPECT_TRUE(hud.IsHidingNew());
    StepSeconds(clip * 0.6f);
    EXPECT_FALSE(hud.shopNewLabel->Owner().ActiveSelf());
    EXPECT_FALSE(hud.IsHidingNew());

    // No time passes between these calls, so the hiding is still pending when the HUD is disabled
    // and has to be completed at once.
    hud.ShowNewLabel(true);
    hud.ShowNewLabel(false);
    hud.SetActive(false);
    EXPECT_FALSE(hud.shopNewLabel->Owner().ActiveSelf()) << "disabling the HUD completes a pending hiding";
    EXPECT_FALSE(hud.IsHidingNew());
}

TEST_F(Hud, FollowTheObjectivesOpensAndCloses) {
    GameUI& hud = Screen<GameUI>();
    hud.SetActive(true);
    hud.ShowFollowTheObjectives(true);
    EXPECT_TRUE(hud.FollowTheObjectivesAnimator->Owner().ActiveSelf());
    EXPECT_TRUE(hud.IsFollowObjectivesActive());
    StepSeconds(0.5f);
    EXPECT_TRUE(hud.FollowTheObjectivesAnimator->IsInState("Open"));
    // With the half second already waited, this comes to half a second short of the hint's full
    // time.
    StepSeconds(hud.followObjectivesSeconds - 1);
    EXPECT_TRUE(hud.IsFollowObjectivesActive()) << "open until its time is up";
    hud.ShowFollowTheObjectives(false);
    EXPECT_FALSE(hud.IsFollowObjectivesActive());
    StepSeconds(0.5f);
    EXPECT_TRUE(hud.FollowTheObjectivesAnimator->IsInState("Closed"));

    hud.ShowFollowTheObjectives(true);
    StepSeconds(0.5f);
    TapOn(*hud.FollowTheObjectivesAnimator);
    EXPECT_FALSE(hud.IsFollowObjectivesActive()) << "a tap closes the hint";
    hud.ShowFollowTheObjectives(true);
    StepSeconds(hud.followObjectivesSeconds + 0.1f);
    EXPECT_FALSE(hud.IsFollowObjectivesActive()) << "the hint closes itself";
}

/// Haptics that count the soft taps they are asked for.
class SoftTaps final : public engine::Haptics {
public:
    int soft = 0;
    // Other presets add nothing, so the count shows exactly how many soft taps were asked for.
    void Play(engine::HapticPreset preset) override { soft += preset == engine::HapticPreset::SoftImpact ? 1 : 0; }
    void PlayConstant(float, float, float) override {}
    void PlayEmphasis(float, float) override {}
    void Stop() override {}
};

TEST_F(Hud, SettingsOpenQuietlyAndCloseThroughTheFramework) {
    auto haptics = std::make_shared<SoftTaps>();
    app.SetDevice<engine::Haptics>(haptics);
    engine::SceneObject::Create("Feedback").Add<FeedbackService>().SetEnabled(true);
    SettingsUI& settings = Screen<SettingsUI>();
    int onClose = 0;
    settings.OnClose = [&] { ++onClose; };
    // Cleared so that the checks below see only the events of this opening and closing. Opening
    // the settings must raise no opened event, while closing them raises one closed event.
    opened.clear();
    closed.clear();
    settings.Open();
    Step();
    EXPECT_TRUE(settings.ActiveSelf());
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(Find<engine::Text>(settings, "Version").GetText(), "v1.0.0");
    EXPECT_EQ(haptics->soft, 1) << "opening taps softly";

    // Compared with the state before the tap, so the test holds whichever way the switch starts.
    const bool sound = settings.SoundToggle->IsOn();
    TapOn(*settings.SoundToggle);
    EXPECT_NE(settings.SoundToggle->IsOn(), sound) << "a tap flips a switch";

    TapOn(*settings._closeButton);
    Step();
    EXPECT_FALSE(settings.ActiveSelf());
    EXPECT_EQ(onClose, 1);
    EXPECT_EQ(haptics->soft, 2) << "and so does closing";
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0], &settings);

    settings.Open();
    Step();
    Tap({540, 60}); // the veil below the window
    Step();
    // The same close callback runs again, so this way out goes through the same closing as the
    // button.
    EXPECT_FALSE(settings.ActiveSelf()) << "a touch beside the window closes it";
    EXPECT_EQ(onClose, 2);
}

/// A browser that keeps the addresses it is asked to open.
class RecordingBrowser final : public engine::WebBrowser {
public:
    std::vector<std::string> opened;
    // Reports success without opening anything, so the game carries on as if the page had been
    // shown.
    bool Open(const std::string& address) override {
        opened.push_back(address);
        return true;
    }
};

TEST_F(Hud, FollowUsOpensTheConfiguredPageInTheBrowser) {
    auto browser = std::make_shared<RecordingBrowser>();
    app.SetDevice<engine::WebBrowser>(browser);
    auto config = std::make_unique<GameConfig>();
    config->Load(nlohmann::json{{"FollowUsUrl", "https://cornermarket.example/from-a-test"}}, "GameConfig.json");
    Drovi::Configs::Configs::Set(std::move(config));
    SettingsUI& settings = Screen<SettingsUI>();
    settings.Open();
    Step();
    TapOn(*settings._followUsButton);
    EXPECT_EQ(browser->opened, std::vector<std::string>{"https://cornermarket.example/from-a-test"});
    EXPECT_TRUE(settings.ActiveSelf()) << "the panel stays open behind the browser";

    // A config without a page replaces the loaded one while the panel is still open, so the button
    // must look the page up at the tap and not keep the one it saw on opening.
    Drovi::Configs::Configs::Set(std::make_unique<GameConfig>());
    TapOn(*settings._followUsButton);
    EXPECT_EQ(browser->opened.size(), 1u) << "a game without a page opens nothing";
}

TEST_F(Hud, UpdateNoticeWaitsForItsOwnButton) {
    UpdateUI& update = Screen<UpdateUI>();
    int earlier = 0, done = 0;
    // Added before the panel is shown, to prove that showing it clears the button's old listeners:
    // this counter must stay at 0 when the tap raises the other.
    update._nextButton->onClick.Add([&] { ++earlier; });
    opened.clear();
    update.ShowUpdatePanel([&] { ++done; });
    // A whole second without a tap shows that the notice neither closes nor reports itself done
    // with time.
    StepSeconds(1);
    EXPECT_TRUE(update.ActiveSelf());
    EXPECT_EQ(done, 0);
    TapOn(*update._nextButton);
    Step(2);
    EXPECT_FALSE(update.ActiveSelf());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(earlier, 0) << "earlier listeners were removed";
    EXPECT_TRUE(opened.empty());
}

TEST_F(Hud, VictoryNextWorksOncePerShowing) {
    VictoryUI& victory = Screen<VictoryUI>();
    int next = 0;
    victory.OnNextButton = [&] { ++next; };
    victory.SetActive(true);
    Step();
    TapOn(*victory._nextButton);
    EXPECT_EQ(next, 0) << "the result buttons take no tap before they fade in";
    StepSeconds(0.5f);
    TapOn(*victory._nextButton);
    // The second tap comes in the same showing and must not count. Hiding and showing the screen
    // makes the button work once more, again only after the fade.
    TapOn(*victory._nextButton);
    EXPECT_EQ(next, 1);
    victory.SetActive(false);
    victory.SetActive(true);
    StepSeconds(0.6f);
    TapOn(*victory._nextButton);
    EXPECT_EQ(next, 2);
}

TEST_F(Hud, ClockWidgetFollowsTheClock) {
    auto config = std::make_unique<ClockConfig>();
    // At this scale one second of play moves the clock by a minute, which lets the test cross noon
    // quickly.
    config->TimeScale = 60;
    Drovi::Configs::Configs::Set(std::move(config));
    auto& clock = engine::SceneObject::Create("Clock").Add<ClockService>();
    GameUI& hud = Screen<GameUI>();
    hud.SetActive(true);
    Step();
    TimeWidget& widget = *hud.TimeWidget;
    // Sets the widget directly, without the clock running. Between 14:30 and 17:10 the icon
    // changes from sun to moon, while the label depends only on the half of the day.
    widget.Init(3, 14, 30);
    EXPECT_EQ(widget._dayText->GetText(), "3");
    EXPECT_EQ(widget._timeText->GetText(), "14:30");
    EXPECT_EQ(widget._dayTimeText->GetText(), "PM") << "the label follows the time given";
    EXPECT_TRUE(widget._sunIcon->Owner().ActiveSelf());
    widget.Init(3, 17, 10);
    EXPECT_FALSE(widget._sunIcon->Owner().ActiveSelf());
    EXPECT_TRUE(widget._moonIcon->Owner().ActiveSelf()) << "a moon stands for the evening";
    clock.TimeStart(11, 59, 30);
    EXPECT_EQ(widget._timeText->GetText(), "11:59");
    EXPECT_EQ(widget._dayTimeText->GetText(), "AM");
    EXPECT_TRUE(widget._sunIcon->Owner().ActiveSelf()) << "the sun is back with the morning";
    EXPECT_FALSE(widget._moonIcon->Owner().ActiveSelf());
    // 1.05 seconds at scale 60 are 63 clock seconds, so 11:59:30 becomes 12:00:33. The small
    // excess keeps the check clear of the exact turn of the minute.
    StepSeconds(1.05f);
    EXPECT_EQ(widget._timeText->GetText(), "12:00");
    EXPECT_EQ(widget._dayTimeText->GetText(), "PM");
    EXPECT_EQ(widget._dayText->GetText(), "3");
    clock.TimeStop();
}

/// Experience as the badge reads it, set by the test.
class Experience final : public IExperienceProgress {
public:
    int level = 1;
    float progress = 0;
    [[nodiscard]] int CurrentLevel() const override { return level; }
    [[nodiscard]] float CurrentProgress() const override { return progress; }
};

TEST_F(Hud, BadgeSlidesToEachGainAndRestartsFromWhereItWas) {
    ProgressionUI& badge = Screen<ProgressionUI>();
    badge.SetActive(true);
    auto model = std::make_shared<Experience>();
    model->level = 3;
    model->progress = 0.125f;
    badge.Construct(model);
    badge.UpdateInfo();
    EXPECT_EQ(badge._level->GetText(), "3");
    // A share of 12.5 reads 12 here, while 13.5 reads 14 further down, so the text neither cuts
    // the fraction off nor rounds every half up.
    EXPECT_EQ(badge._percentage->GetText(), "12%");

    model->progress = 0.5f;
    // Changing the model's value moves nothing by itself; the badge starts a slide when the model
    // raises its event.
    model->OnExpAdd.Invoke(1);
    // Enough steps to carry the fill past 0.25 but not to 0.5. The next target is 0.25, so the bar
    // must then turn back, and the check after one step relies on that.
    Step(3);
    const float between = badge._progressBar->FillAmount();
    EXPECT_GT(between, 0.125f);
    EXPECT_LT(between, 0.5f);
    EXPECT_EQ(badge._percentage->GetText(), "12%") << "the percentage changes at the end of the slide";
    model->progress = 0.25f;
    model->OnExpAdd.Invoke(1);
    Step();
    EXPECT_LT(badge._progressBar->FillAmount(), between) << "the second slide starts from the fill reached";
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(badge._progressBar->FillAmount(), 0.25f);
    EXPECT_EQ(badge._percentage->GetText(), "25%");

    model->level = 4;
    model->progress = 0.135f;
    model->OnLevelUp.Invoke();
    StepSeconds(0.2f);
    EXPECT_EQ(badge._level->GetText(), "4");
    EXPECT_EQ(badge._percentage->GetText(), "14%");

    auto next = std::make_shared<Experience>();
    badge.Construct(next);
    // The badge must drop its listeners on the old model when it is bound to a new one, or a level
    // gained there would still redraw it.
    EXPECT_TRUE(model->OnLevelUp.Empty()) << "binding another model leaves the first";
}

} // namespace

namespace {

/// A build whose version text is the one that may be offered an update.
class UpdateOffer : public Hud {
protected:
    // The version text is global, so it is changed for this suite only and put back afterwards;
    // the settings test above expects to read v1.0.0.
    static void SetUpTestSuite() { appVersion = "x.x.x"; }
    static void TearDownTestSuite() { appVersion = "1.0.0"; }
    UpdateOffer() {
        remote.data.ShowUpdatePopup = true;
        remote.data.ShowUpdateLevel = 3;
        // The global pointer refers to a member of this fixture. The values are filled in before
        // it is set, and the destructor clears it before the member is destroyed, so that no later
        // test reads a dead object.
        Drovi::Remote::RemoteService::Instance = &remote;
        version = &wallet->Owner().Add<VersionService>();
    }
    ~UpdateOffer() override { Drovi::Remote::RemoteService::Instance = nullptr; }

    testing_support::FixedRemote remote;
    VersionService* version = nullptr;
};

} // namespace

TEST_F(UpdateOffer, ANewVersionIsStoredAndOfferedFromTheRemoteLevelOn) {
    GameStorage& saved = Drovi::Storages::Storages::Get<GameStorage>();
    UpdateUI& update = Screen<UpdateUI>();
    // One below the remote level of 3. The new version is still stored, in memory and in the saved
    // file, although no notice is shown.
    saved.Data.Level = 2;
    version->CheckUpdates();
    Step();
    EXPECT_EQ(saved.Data.CurrentVersion, "x.x.x");
    EXPECT_NE(files->ReadText("GameStorage.json")->find("\"CurrentVersion\":\"x.x.x\""), std::string::npos);
    EXPECT_FALSE(update.ActiveSelf()) << "below the remote level nothing is offered";

    saved.Data.Level = 3;
    // The first check has already stored the running version, so an older one is put back to make
    // the next check see a change. Level 3 equals the remote level, which is enough for the offer.
    saved.Data.CurrentVersion = "0.9.0";
    version->CheckUpdates();
    Step();
    EXPECT_TRUE(update.ActiveSelf());
    TapOn(*update._nextButton);
    Step(2);
    EXPECT_FALSE(update.ActiveSelf());

    version->CheckUpdates(); // the same version again offers nothing
    Step();
    EXPECT_FALSE(update.ActiveSelf());
}

/*
 * Opens the till's two payment devices in the running shop and works them with taps at screen
 * points, the way a finger would. Each test follows one order: set up the payment, take the camera
 * to the viewpoint for that device, check that the keys can be seen and reached, tap some of them,
 * then compare the device's text and keep a picture. The camera has to be in place first, because
 * both the checks and the taps project world positions through it. The desk found during set-up is
 * the way in to the register, the terminal and the camera mover.
 */
#include "content/scenes/game_start.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/framework/services/engine_constants.h"
#include "game/framework/services/scene_service.h"
#include "game/framework/services/systems_scope.h"
#include "game/player/player.h"
#include "game/till/camera_mover.h"
#include "game/till/cash_button.h"
#include "game/till/cash_desk_system.h"
#include "game/till/cash_register.h"
#include "game/till/mini_games_selector.h"
#include "game/till/terminal.h"
#include "game/till/terminal_button.h"
#include "support/memory_files.h"
#include "support/rig.h"
#include "support/shop_pictures.h"

#include <glm/geometric.hpp>

using namespace engine;

namespace {

constexpr float Reach = 3.2f; ///< Metres a tap reaches from the eye, as the level sets it.

/// The real shop drawn at a phone's size, with the till's payments set up from its viewpoints.
class TillPictures : public testing_support::ShopPictures {
protected:
    void SetUp() override {
        auto files = std::make_shared<testing_support::MemoryFiles>();
        // A fatal assertion inside a helper ends only that helper, so the wrapper is what stops
        // set-up here when the shop fails to start.
        ASSERT_NO_FATAL_FAILURE(StartTheShop(files));
        StepSeconds(1.5f);
        desk = SystemLocator::SystemsScope::Get<CashDeskSystem>();
        // A fatal failure in set-up keeps the test body from running, so the tests use the desk
        // without checking it again.
        ASSERT_NE(desk, nullptr);
    }

    /// The camera off its pivot, at a viewpoint of the till.
    void LookFrom(void (CameraMover::*move)()) {
        // Detached first, since a child would go on following its parent and shift away from the
        // viewpoint.
        Player::Instance->Camera->SetParent(nullptr, true);
        (desk->CameraMover()->*move)();
        StepSeconds(0.5f);
    }
    /// Every collider's centre of these objects is on the screen and within a tap's reach.
    template <class T> void ExpectInViewAndReach(const std::vector<Ref<T>>& objects) {
        const Camera* eye = Camera::Main();
        ASSERT_NE(eye, nullptr);
        for (const auto& o : objects) {
            const Vec3 p = o->GetTransform().Position();
            const Vec3 s = eye->WorldToScreenPoint(p);
            // A point behind the eye can still project to x and y within the screen, so depth is
            // checked on its own.
            EXPECT_GT(s.z, 0) << o->Owner().Name();
            EXPECT_TRUE(s.x > 10 && s.x < Width - 10 && s.y > 10 && s.y < Height - 10)
                << o->Owner().Name() << " at " << s.x << ", " << s.y;
            EXPECT_LT(glm::distance(p, eye->GetTransform().Position()), Reach) << o->Owner().Name();
        }
    }

    CashDeskSystem* desk = nullptr;
};

} // namespace

TEST_F(TillPictures, GivingChangeAtTheRegister) {
    CashRegister& reg = *desk->MiniGamesSelector()->Register();
    desk->MiniGamesSelector()->SetUpCashRegister(4.20f);
    LookFrom(&CameraMover::MoveToCash);
    const auto buttons = reg.Owner().GetAllInChildren<CashButton>();
    ASSERT_EQ(buttons.size(), 12u) << "back, clear, OK, four notes and five coins";
    ExpectInViewAndReach(buttons);
    // A tap on the $5 stack, as a finger makes it, gives five dollars.
    for (const auto& b : buttons) {
        if (b->Nomianal() == 5) {
            const Vec3 s = Camera::Main()->WorldToScreenPoint(b->GetTransform().Position());
            Tap({s.x, s.y});
        }
    }
    StepSeconds(0.6f);
    EXPECT_EQ(reg.cashGivingText->GetText(), "$5.00");
    // The change due stays whole while money is given: 4.20 + 5.80 = 10.00, and the five already
    // given does not bring the text down to $0.80.
    EXPECT_EQ(reg.cashChangeText->GetText(), "$5.80");
    Keep("till_register.png");
}

TEST_F(TillPictures, TypingACardPaymentOnTheTerminal) {
    desk->MiniGamesSelector()->SetUpTerminal(7.50f);
    LookFrom(&CameraMover::MoveToDefault);
    Terminal& terminal = *desk->MiniGamesSelector()->GetTerminal();
    const auto keys = terminal.Owner().GetAllInChildren<TerminalButton>();
    ASSERT_EQ(keys.size(), 13u);
    ExpectInViewAndReach(keys);
    // The values form the outer loop so that the taps come in typing order, whatever order the
    // keys have under the terminal. The confirm key is left alone, so the typed text is still
    // there to read.
    for (int value : {7, Terminal::COMMA, 5}) {
        for (const auto& k : keys) {
            if (k->Value() == value) {
                const Vec3 s = Camera::Main()->WorldToScreenPoint(k->GetTransform().Position());
                Tap({s.x, s.y});
            }
        }
    }
    StepSeconds(0.3f);
    EXPECT_EQ(terminal.InputText(), "7,5");
    Keep("till_terminal.png");
}

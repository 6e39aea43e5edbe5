/*
 * Sends finger and key events to the input object and checks what it reports after each step.
 * Results are read only once a step has run, so the steps between the checks show how a touch goes
 * from pressed to released and which finger counts as primary.
 */
#include "support/rig.h"

using namespace engine;

namespace {
class Touches : public testing_support::Rig {};
} // namespace

TEST_F(Touches, AQuickTapInOneFrameIsStillSeenDownThenUp) {
    // Down and up both arrive before the first step, yet the press shows after that step and the
    // release after the next. Without this spread, a tap shorter than a frame would go unnoticed.
    input.FingerDown(0, {10, 10});
    input.FingerUp(0, {10, 10});
    Step();
    EXPECT_TRUE(input.PrimaryPressed());
    Step();
    EXPECT_TRUE(input.PrimaryReleased());
    Step();
    EXPECT_FALSE(input.PrimaryHeld());
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(Touches, ThePrimaryPointerNeverJumpsToAnotherFinger) {
    input.FingerDown(1, {100, 100});
    Step();
    input.FingerDown(2, {500, 500});
    Step();
    EXPECT_EQ(input.Primary()->id, 1);
    input.FingerUp(1, {100, 100});
    Step();
    Step();
    EXPECT_FALSE(input.PrimaryHeld()); // finger 2 is still down but does not become primary
    EXPECT_EQ(input.TouchCount(), 1);
    input.FingerDown(3, {700, 700});
    Step();
    // Finger 3 went down while there was no primary, so it takes the role, although finger 2 has
    // been down for longer.
    EXPECT_EQ(input.Primary()->id, 3);
}

TEST_F(Touches, ArrowKeysAreASecondFingerOnTheStick) {
    input.SetKeyStick(Vec2(200, 300), 100);
    input.FingerDown(0, {800, 800}); // the mouse is down already
    input.KeyDown(Key::Right);
    Step();
    const Touch* stick = input.Find(Input::KeyStickFinger);
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(stick->position, Vec2(200, 300)); // goes down on the stick's centre
    EXPECT_FALSE(stick->canBePrimary);
    Step();
    // Right moves the finger by the full radius from the centre, 200 + 100 = 300 on x, one step
    // after it went down.
    EXPECT_EQ(input.Find(Input::KeyStickFinger)->position, Vec2(300, 300));
    EXPECT_EQ(input.Primary()->id, 0);
    input.KeyUp(Key::Right);
    Step();
    EXPECT_EQ(input.Find(Input::KeyStickFinger)->phase, TouchPhase::Ended);
}

TEST_F(Touches, KeysAreDownForOneFrameAndHeldUntilUp) {
    input.KeyDown(Key::F);
    Step();
    EXPECT_TRUE(input.GetKeyDown(Key::F));
    Step();
    EXPECT_FALSE(input.GetKeyDown(Key::F));
    EXPECT_TRUE(input.GetKey(Key::F));
    input.KeyUp(Key::F);
    Step();
    EXPECT_TRUE(input.GetKeyUp(Key::F));
    EXPECT_FALSE(input.GetKey(Key::F));
}

/*
 * Each test feeds events to its own Input and reads the state back between BeginFrame calls, which
 * mark the frame boundaries. An event call changes the state at once. BeginFrame then ages it:
 * Began becomes Stationary, ended touches drop out, and the one-frame button and back-key edges
 * clear. What a check expects therefore depends on which side of a BeginFrame it stands.
 */
#include "platform/device/input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(InputTest, TouchPhasesRollFrameByFrame) {
  Input input;
  input.BeginFrame();
  input.TouchDown(7, 10, 20);
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 7);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);

  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  input.TouchMove(7, 30, 40);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(input.GetTouch(0).x, 30);
  EXPECT_FLOAT_EQ(input.GetTouch(0).y, 40);

  input.BeginFrame();
  // The ended touch stays readable for the rest of this frame, so the count reaches 0 only at the
  // next BeginFrame.
  input.TouchUp(7);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  input.BeginFrame();
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputTest, TapWithinOneFrameIsSeenAsBeganThenEnded) {
  Input input;
  input.BeginFrame();
  input.Tap(5, 6);
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  // Tap holds its release back for one frame, so code that polls once per frame sees the press and
  // then the release.
  input.BeginFrame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  input.BeginFrame();
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputTest, SeveralFingersKeepTheirOrderAndIds) {
  Input input;
  input.TouchDown(3, 1, 1);
  input.Tap(2, 2);  // lowest free id: 0
  input.TouchDown(3, 9, 9);  // same finger again: a move
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).fingerId, 3);
  EXPECT_FLOAT_EQ(input.GetTouch(0).x, 9);
  EXPECT_EQ(input.GetTouch(1).fingerId, 0);
  // An index past the end reads as finger -1 and a negative one as Canceled, so a caller may ask
  // without checking the count first.
  EXPECT_EQ(input.GetTouch(5).fingerId, -1);
  EXPECT_EQ(input.GetTouch(-1).phase, TouchPhase::Canceled);
  input.TouchUp(42);  // unknown finger: nothing
  EXPECT_EQ(input.TouchCount(), 2);
}

TEST(InputTest, MouseEdgesLastOneFrame) {
  Input input;
  input.BeginFrame();
  input.MouseDown(0, 100, 200);
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_FALSE(input.GetMouseButtonUp(0));
  EXPECT_FLOAT_EQ(input.MouseX(), 100);
  input.MouseDown(0, 100, 200);  // repeated press while held: no new edge
  input.BeginFrame();
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButton(0));
  input.MouseUp(0, 110, 210);
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_FALSE(input.GetMouseButton(0));
  input.BeginFrame();
  EXPECT_FALSE(input.GetMouseButtonUp(0));

  // Unlike Tap, a click puts both edges into one frame: down and up are true together while the
  // held state is already false.
  input.Click(1, 2);
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_FALSE(input.GetMouseButtonDown(7));  // out of range
}

TEST(InputTest, BackKeyIsDownForOneFrame) {
  Input input;
  input.BeginFrame();
  EXPECT_FALSE(input.BackKeyDown());
  input.PressBack();
  EXPECT_TRUE(input.BackKeyDown());
  input.BeginFrame();
  EXPECT_FALSE(input.BackKeyDown());
}

}  // namespace
}  // namespace engine

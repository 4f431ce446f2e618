/*
 * Builds a small canvas, looks its widgets up by path, bare name and component type, then presses
 * a button both directly and through a tap. One click counter is shared by the successful and the
 * failing calls, so it shows which of them reached the listener.
 */
#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace engine::uitest {
namespace {

class FindTest : public UiFixture {};

TEST_F(FindTest, ByPathOrNameAndReadTextBack) {
  GameObject& canvas = MakeCanvas();
  GameObject& panel = MakeRect(canvas, "Panel", {800, 800});
  int clicks = 0;
  MakeButton(panel, "StartBtn", {200, 100}, {0, -200}, &clicks);
  Text& msg = MakeRect(panel, "Msg", {600, 100}, {0, 200}).AddComponent<Text>();
  msg.SetText("<color=green>Ready</color>");
  GameObject& hidden = MakeRect(panel, "Hidden", {10, 10});
  hidden.SetActive(false);

  EXPECT_EQ(ui::FindWidget(engine, "Canvas/Panel/StartBtn")->name(), "StartBtn");
  EXPECT_EQ(ui::FindWidget(engine, "StartBtn")->name(), "StartBtn");
  EXPECT_EQ(ui::FindWidget(engine, "Panel/Msg"), &msg.gameObject());  // path from a non-root object
  EXPECT_EQ(ui::FindWidget(engine, "Canvas/Panel/Hidden"), &hidden) << "hidden panels are reachable by path";
  EXPECT_EQ(ui::FindWidget(engine, "Hidden"), nullptr) << "by name only active objects";
  EXPECT_EQ(ui::FindWidget(engine, "Canvas/Nope"), nullptr);
  EXPECT_EQ(ui::FindWidget(engine, ""), nullptr);
  // The object exists but carries Text and no Button, so the typed lookup yields null.
  EXPECT_EQ(ui::FindWidget<Button>(engine, "Canvas/Panel/Msg"), nullptr);

  EXPECT_EQ(ui::TextOf(engine, "Canvas/Panel/Msg"), "Ready");
  EXPECT_EQ(ui::TextOf(engine, "Canvas/Panel/StartBtn"), "");

  EXPECT_TRUE(ui::Click(engine, "Canvas/Panel/StartBtn"));
  // Msg lies 400 pixels above the button's centre, so nothing covers the tapped point. Click and
  // tap add one each, giving 2.
  EXPECT_TRUE(ui::TapWidget(engine, "Canvas/Panel/StartBtn"));
  EXPECT_FALSE(ui::Click(engine, "Canvas/Panel/Missing"));
  EXPECT_EQ(clicks, 2);

  panel.SetActive(false);  // found by path, but not on screen: no tap
  EXPECT_FALSE(ui::TapWidget(engine, "Canvas/Panel/StartBtn"));
  EXPECT_FALSE(ui::TapWidget(engine, "Canvas/Panel/Missing"));
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace engine::uitest

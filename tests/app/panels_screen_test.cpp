// Every panel and popup of the town's screens, opened one at a time as the
// program draws it, in both languages: each of its texts fits its box, none
// lies over another, and none of its widgets draws a flat stand-in where a
// picture belongs, nor of the popups each holds; the town's HUD the same.
// A panel here is a switched-off screen widget with a picture of its own, at
// least a thirtieth of the screen, under one of the screen canvases. Panels
// whose pictures their opener fills in (a row's icon, a portrait) are opened
// by it; the others are switched on bare. Panels that need a state to show
// (a shop's stock, a book page) have their own screen tests beside this one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "app/renderer.h"
#include "app/screen_check.h"
#include "army/altar/Summon.h"
#include "artifacts/Character.h"
#include "hero/runes/Buff.h"
#include "items/model/BookMarks.h"
#include "platform/device/services.h"
#include "platform/runtime/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "state/SaveStore.h"
#include "world/world_test.h"

namespace {

class PanelsScreenTest : public game::testing::WorldTest {
 protected:
  PanelsScreenTest() : WorldTest(game::testing::WorldOptions::Program()) {}

  // The switched-off panels below `o` (not below another panel found).
  static void Panels(engine::GameObject& o, std::vector<engine::GameObject*>& out) {
    for (size_t i = 0; i < o.children().size(); ++i) {
      engine::GameObject& child = *o.children()[i];
      const engine::UiRect* rect = child.GetComponent<engine::UiRect>();
      const engine::Image* image = child.GetComponent<engine::Image>();
      if (!child.activeSelf()) {
        const bool big = rect && (rect->sizeDelta.x * rect->sizeDelta.y >= 1080 * 1920 / 30 ||
                                  (rect->anchorMin.x == 0 && rect->anchorMax.x == 1));
        if (image && big) out.push_back(&child);
        continue;
      }
      Panels(child, out);
    }
  }

  // Switches `panel` on as the game opens it.
  void Open(const std::string& path, engine::GameObject& panel) {
    engine::Engine& e = Host().engine();
    if (path == "CharCanvas/CharPop") {
      game::Character::Instance().Open(0);
    } else if (path == "CanvasUI/Book") {
      panel.SetActive(true);
      game::InvenList::Instance().Open(0);
    } else if (path == "BuffCanvas/BuffPop" && e.FindObjectOfType<game::Buff>()) {
      e.FindObjectOfType<game::Buff>()->Pop();
    } else if (path == "AltarCanvas/AltarWindow" && e.FindObjectOfType<game::Summon>(true)) {
      e.FindObjectOfType<game::Summon>(true)->First();
    }
    panel.SetActive(true);
  }

  // What the frame drawn now shows wrongly of the widgets under `path`.
  std::vector<std::string> Problems(const std::string& path) {
    for (int i = 0; i < 3; ++i) {
      Host().BeginFrame();
      Host().Step(kFrame);
    }
    std::string shot = "panel_" + path;
    std::replace(shot.begin(), shot.end(), '/', '_');
    std::vector<std::string> ours;
    for (const std::string& p : Unreadable(shot))
      if (p.find(path) != std::string::npos) ours.push_back(p);
    return ours;
  }
};

TEST_F(PanelsScreenTest, EveryTownPanelIsReadableInBothLanguages) {
  if (app::Renderer::DefaultFont().empty()) GTEST_SKIP() << "no font installed";
  for (int language : {0, 1}) {
    ASSERT_TRUE(StartInTown(language));
    std::vector<engine::GameObject*> panels;
    for (engine::GameObject* root : Host().engine().roots()) {
      const engine::Canvas* canvas = root->GetComponent<engine::Canvas>();
      if (canvas && !canvas->isWorldSpace() && root->activeSelf()) Panels(*root, panels);
    }
    EXPECT_GT(panels.size(), 10u);
    {
      SCOPED_TRACE(language == 0 ? "HUD ko" : "HUD en");
      EXPECT_EQ(Problems("HUD/"), std::vector<std::string>{});
    }
    for (engine::GameObject* panel : panels) {
      const std::string path = app::PathOf(panel);
      SCOPED_TRACE(path + (language == 0 ? " ko" : " en"));
      Open(path, *panel);
      EXPECT_EQ(Problems(path), std::vector<std::string>{});
      // The popups of the panel, each over it, but the spirit fusion's
      // flash, which shows the spirit the fusion made.
      std::vector<engine::GameObject*> popups;
      Panels(*panel, popups);
      for (engine::GameObject* popup : popups) {
        const std::string inner = app::PathOf(popup);
        if (inner == "ElementCanvas/ElementPanel/FadeInOutImg") continue;
        SCOPED_TRACE(inner);
        popup->SetActive(true);
        EXPECT_EQ(Problems(inner), std::vector<std::string>{});
        popup->SetActive(false);
      }
      panel->SetActive(false);
    }
  }
}

}  // namespace

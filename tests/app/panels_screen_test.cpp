// Every panel and popup of the town's screens, opened one at a time as the
// program draws it, in both languages: each of its texts fits its box and
// none lies over another.
// A panel here is a switched-off screen widget with a picture of its own, at
// least a thirtieth of the screen, under one of the screen canvases; panels
// that need a state to show (a shop's stock, a book page) have their own
// screen tests beside this one, which opens them bare.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "app/renderer.h"
#include "app/screen_check.h"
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
};

TEST_F(PanelsScreenTest, EveryTownPanelIsReadableInBothLanguages) {
  if (app::Renderer::DefaultFont().empty()) GTEST_SKIP() << "no font installed";
  for (int language : {0, 1}) {
    game::SaveStore::Close();
    engine::Services::Reset();
    std::filesystem::remove_all(folder_->path() / "save");
    app::Options options = HostOptions();
    options.language = language;
    ASSERT_TRUE(StartHost(options));
    EnterTown(7);
    std::vector<engine::GameObject*> panels;
    for (engine::GameObject* root : Host().engine().roots()) {
      const engine::Canvas* canvas = root->GetComponent<engine::Canvas>();
      if (canvas && !canvas->isWorldSpace() && root->activeSelf()) Panels(*root, panels);
    }
    EXPECT_GT(panels.size(), 10u);
    for (engine::GameObject* panel : panels) {
      const std::string path = app::PathOf(panel);
      SCOPED_TRACE(path + (language == 0 ? " ko" : " en"));
      panel->SetActive(true);
      for (int i = 0; i < 3; ++i) {
        Host().BeginFrame();
        Host().Step(kFrame);
      }
      app::Renderer renderer;
      renderer.report = true;
      std::string error;
      ASSERT_TRUE(renderer.Screenshot(Host(), 540, 960, "", &error)) << error;
      std::vector<std::string> ours;
      // Opened bare, a panel shows its pictures only once its opener has
      // filled them in (its own test opens it so); its texts must read as
      // they stand.
      app::ScreenCheck texts;
      texts.art = false;
      for (const std::string& p : texts.Problems(renderer.lastFrame()))
        if (p.find(path) != std::string::npos) ours.push_back(p);
      EXPECT_EQ(ours, std::vector<std::string>{});
      panel->SetActive(false);
    }
  }
}

}  // namespace

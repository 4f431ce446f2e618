// The town as the program draws it, in both languages, with every keeper and
// quest mark out: from spots all over the square, with the quest caption up
// and without, every station's sign and
// every keeper's name that shows reads whole, none lies over another or half
// under a widget of the HUD; and a story line's boxes never share the screen
// with the quest caption or the HUD's buttons, which are back as they were
// once the line is gone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "app/renderer.h"
#include "app/screen_check.h"
#include "campaign/TutorialMgr.h"
#include "campaign/hub/TutArrive.h"
#include "platform/device/services.h"
#include "platform/runtime/engine.h"
#include "platform/ui/ui_system.h"
#include "state/SaveStore.h"
#include "world/world_test.h"

namespace {

// A quest caption as long as the story's, in each language.
const std::string& Caption(int language) {
  static const std::string ko = "미궁에서 불러낸 소환체들은 죽기 전까지 함께 움직일 수 있다네. 소환체들과 함께 다음 구역으로 이동해보게나.";
  static const std::string en =
      "The summoned entities from the labyrinth can move together until they die. Let's move to the next area with "
      "the summoned entities.";
  return language == 0 ? ko : en;
}

class TownSignsScreenTest : public game::testing::WorldTest {
 protected:
  TownSignsScreenTest() : WorldTest(game::testing::WorldOptions::Program()) {}

  engine::Engine& Engine() { return Host().engine(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Host().BeginFrame();
      Host().Step(kFrame);
    }
  }
  // The screen boxes drawn this frame of `object` and of what lies below it.
  std::vector<engine::UiBox> DrawnBoxes(const engine::GameObject* object) {
    std::vector<engine::UiBox> boxes;
    for (const engine::DrawItem& item : Host().ui().BuildDrawList()) {
      for (const engine::GameObject* o = item.object; o != nullptr; o = o->parent()) {
        if (o == object) {
          boxes.push_back(item.rect);
          break;
        }
      }
    }
    return boxes;
  }
};

TEST_F(TownSignsScreenTest, SignsAndNamesReadFromAllOverTheSquareInBothLanguages) {
  if (app::Renderer::DefaultFont().empty()) GTEST_SKIP() << "no font installed";
  // Beside each keeper (his name up), between the stations, by the gates and
  // the altars at the south end, where the caption lies over the signs.
  struct Spot {
    const char* name;
    float x, z;
  } spots[] = {
      {"arrival", 0, 0},      {"smithy", 5.5f, 12},   {"book", 2, 14.5f},     {"tester", -5, 14},
      {"west", -5, 5},        {"jewelers", -5, -3},   {"artifacts", 5, -2},   {"mine", 5, -8},
      {"altars", -7, -16},    {"spirit_shop", 7, -16}, {"sanctuary", 0, -11},
  };
  for (int language : {0, 1}) {
    ASSERT_TRUE(StartInTown(language));
    game::TutorialMgr* director = Engine().FindObjectOfType<game::TutorialMgr>();
    ASSERT_NE(director, nullptr);
    engine::GameObject* hero = Engine().FindObjectWithTag("Player");
    ASSERT_NE(hero, nullptr);
    for (bool caption : {false, true}) {
      for (const Spot& spot : spots) {
        const std::string name = std::string(spot.name) + (caption ? "_caption_" : "_") + (language ? "en" : "ko");
        SCOPED_TRACE(name);
        hero->transform.SetPosition({spot.x, 0, spot.z});
        if (caption) director->What(Caption(language));
        Frames(90);
        // Late in the story: every keeper out, every quest mark up.
        for (const game::TutArrive* arrival : Engine().FindObjectsOfType<game::TutArrive>(true)) {
          for (const auto* list : {&arrival->mineNPC, &arrival->alarm})
            for (const engine::Ref<engine::GameObject>& o : *list) engine::ShowIfAlive(o, true);
          engine::ShowIfAlive(arrival->questFusion, true);
          engine::ShowIfAlive(arrival->questArti, true);
        }
        Frames(2);
        EXPECT_EQ(Unreadable(name, false), std::vector<std::string>{});
      }
    }
  }
}

TEST_F(TownSignsScreenTest, AStoryLinesBoxesShareTheScreenWithNeitherTheCaptionNorTheButtons) {
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(StartInTown(language));
    game::TutorialMgr* director = Engine().FindObjectOfType<game::TutorialMgr>();
    ASSERT_NE(director, nullptr);
    const engine::GameObject* caption = director->ing.get();
    const engine::GameObject* box = director->mono.get();
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(box, nullptr);
    const std::string& text = Caption(language);
    director->What(text);
    Frames(2);
    const size_t shown = DrawnBoxes(caption).size();
    EXPECT_GE(shown, 2u);  // its shade and its line
    director->MonoLine("story line");
    director->DiaLine("story line");
    Frames(2);
    ASSERT_FALSE(DrawnBoxes(box).empty());
    EXPECT_EQ(DrawnBoxes(caption).size(), 0u);
    // Nor does anything else of the screen lie under the boxes' frames.
    const engine::GameObject* overlay = director->self.get();
    const engine::GameObject* dia = director->dia.get();
    for (const engine::GameObject* frame : {box, dia}) {
      const engine::UiBox outline = DrawnBoxes(frame).front();
      for (const engine::DrawItem& item : Host().ui().BuildDrawList()) {
        bool story = false;
        for (const engine::GameObject* o = item.object; o != nullptr && !story; o = o->parent()) story = o == overlay;
        const engine::UiBox meet = item.rect.Intersect(outline);
        const bool seen = item.color.a >= 0.05f && item.rect.w * item.rect.h < 0.9f * 540 * 960;  // not a shade
        if (story || item.worldSpace || !seen || meet.w < 2 || meet.h < 2) continue;
        ADD_FAILURE() << app::PathOf(item.object) << " lies under " << frame->name();
      }
    }
    // A new caption while the line plays waits for it too.
    director->What(text);
    Frames(2);
    EXPECT_EQ(DrawnBoxes(caption).size(), 0u);
    game::TutorialMgr::Show(director->mono, false);
    game::TutorialMgr::Show(director->dia, false);
    game::TutorialMgr::Show(director->self, false);
    Frames(2);
    EXPECT_EQ(DrawnBoxes(caption).size(), shown);
    ASSERT_NE(director->ingTxt.get(), nullptr);
    EXPECT_EQ(director->ingTxt->text, text);
  }
}

}  // namespace

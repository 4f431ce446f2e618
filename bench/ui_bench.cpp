// Costs of the UI system in a full scene: the draw list and the pointer test
// with 30 world canvases (overhead bars) and a screen HUD up, among 5,000 or
// 15,000 scene objects.
#include <benchmark/benchmark.h>

#include <optional>

#include "bench/alloc_counter.h"
#include "platform/runtime/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"
#include "platform/world/camera.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// A ready scene for both benchmarks. The constructor builds everything before the timed loop
// starts, so object creation is never measured.
struct Stage {
  engine::Engine engine;
  // Declared after the engine it is bound to: members are built in order and destroyed in reverse,
  // so the engine exists first and goes last.
  engine::UiSystem ui{engine};

  // `objects` covers the camera, the HUD and the scenery. The enemies come on top, 30 x 4 objects,
  // so 5,000 gives 5,120.
  explicit Stage(int objects) {
    ui.SetScreen(1080, 1920);
    GameObject& cam = engine.CreateObject("Main Camera");
    cam.transform.SetPosition({0, 20, 0});
    cam.transform.SetEulerAngles({90, 0, 0});
    cam.AddComponent<engine::Camera>().orthographicSize = 12;
    ui.UseWorldCamera();

    // The HUD: a screen canvas with 40 widgets.
    GameObject& hud = engine.CreateObject("Canvas");
    hud.AddComponent<engine::Canvas>();
    for (int i = 0; i < 40; ++i) {
      GameObject& w = engine.CreateObject("Widget", &hud);
      w.AddComponent<engine::UiRect>().Place({0.1f + 0.02f * static_cast<float>(i), 0.9f}, {80, 80});
      // Odd widgets are images and even ones texts, 20 of each, so both kinds are in the draw
      // list.
      if (i % 2) {
        w.AddComponent<engine::Image>();
      } else {
        w.AddComponent<engine::Text>().SetText("12,345");
      }
    }
    // Rooms of scenery, and 30 enemies with an overhead bar each.
    int made = 1 + 41;
    int room = 0;
    while (made < objects) {
      GameObject& r = engine.CreateObject("Room" + std::to_string(room++));
      ++made;
      // A room and its walls make up to 100 objects. The count is checked for each wall, so the
      // last room may be short: from 42 to 5,000 takes 49 full rooms and one with 57 walls.
      for (int i = 0; i < 99 && made < objects; ++i, ++made) {
        GameObject& o = engine.CreateObject("Wall", &r);
        o.transform.SetLocalPosition({static_cast<float>(i % 10), 0, static_cast<float>(i / 10)});
      }
    }
    for (int i = 0; i < 30; ++i) {
      GameObject& enemy = engine.CreateObject("Enemy");
      // Five rows of six, 2 units apart: x runs from -5 to 5 and z from -5 to 3.
      enemy.transform.SetPosition({static_cast<float>(i % 6) * 2 - 5, 0, static_cast<float>(i / 6) * 2 - 5});
      GameObject& bar = engine.CreateObject("HpBar", &enemy);
      bar.transform.SetLocalPosition({0, 2, 0});
      auto& canvas = bar.AddComponent<engine::Canvas>();
      canvas.renderMode = engine::CanvasMode::WorldSpace;
      bar.AddComponent<engine::UiRect>().sizeDelta = {120, 16};
      GameObject& back = engine.CreateObject("Back", &bar);
      back.AddComponent<engine::UiRect>().Stretch();
      back.AddComponent<engine::Image>().raycastTarget = false;
      GameObject& fill = engine.CreateObject("Fill", &bar);
      fill.AddComponent<engine::UiRect>().Stretch();
      auto& image = fill.AddComponent<engine::Image>();
      image.fillMethod = engine::FillMethod::Horizontal;
      image.raycastTarget = false;
    }
    // One frame runs here, so the scene's first step stays out of the timings.
    engine.Step(1.0f / 60.0f);
  }
};

void BM_UiDrawList(benchmark::State& state) {
  Stage stage(static_cast<int>(state.range(0)));
  size_t items = 0;
  // The engine isn't stepped between passes, so each one builds the list from an unchanged scene.
  for (auto _ : state) items = stage.ui.BuildDrawList().size();
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_UiDrawList)->Arg(5000)->Arg(15000)->Unit(benchmark::kMicrosecond);

void BM_UiPointerTest(benchmark::State& state) {
  Stage stage(static_cast<int>(state.range(0)));
  bool over = false;
  for (auto _ : state) over = stage.ui.IsPointerOverUi(Vec2{540, 700});
  // Keeps the last result in use, so the compiler can't discard it as dead.
  benchmark::DoNotOptimize(over);
}
BENCHMARK(BM_UiPointerTest)->Arg(5000)->Arg(15000)->Unit(benchmark::kMicrosecond);

}  // namespace

// Canvases list themselves with the UI system while they are on; the world
// camera is held by the UI system rather than looked up for every canvas.
#include <gtest/gtest.h>

#include <optional>

#include "platform/world/camera.h"
#include "ui_fixture.h"

namespace engine::uitest {
namespace {

// Drawn() rebuilds the draw list on each call, so a check made right after a change sees that
// change without a step in between. Comparing whole name vectors tests both which images are drawn
// and in what order.
class CanvasRegistryTest : public UiFixture {
 protected:
  std::vector<std::string> Drawn() {
    std::vector<std::string> out;
    for (const DrawItem& i : ui.BuildDrawList()) out.push_back(i.object->name());
    return out;
  }
};

TEST_F(CanvasRegistryTest, CanvasesComeAndGoWithTheirObjects) {
  GameObject& a = MakeCanvas("A");
  MakeImage(a, "ImgA", {10, 10});
  GameObject& b = MakeCanvas("B");
  MakeImage(b, "ImgB", {10, 10});
  // Holder carries no canvas, so Nested still counts as a canvas of its own although it has a
  // parent.
  GameObject& holder = engine.CreateObject("Holder");
  GameObject& nested = MakeCanvas("Nested");
  nested.transform.SetParent(&holder.transform);
  MakeImage(nested, "ImgN", {10, 10});
  EXPECT_EQ(ui.canvases().size(), 3u);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"ImgA", "ImgB", "ImgN"}));

  // Two ways of going off, the whole object for A and just the component for B. Both must take the
  // canvas off the list at once and bring it back when undone.
  a.SetActive(false);
  b.GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(ui.canvases().size(), 1u);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"ImgN"}));
  a.SetActive(true);
  b.GetComponent<Canvas>()->SetEnabled(true);
  // Registration order is not draw order: hierarchy order breaks the tie.
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"ImgA", "ImgB", "ImgN"}));
  b.transform.SetAsFirstSibling();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"ImgB", "ImgA", "ImgN"}));

  engine.Destroy(&a);
  // The count is read only after a step has followed Destroy; B and Nested are then left.
  engine.Step(1 / 60.f);
  EXPECT_EQ(ui.canvases().size(), 2u);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"ImgB", "ImgN"}));

  // A canvas copied from a template, and one inside another canvas (drawn as
  // part of the outer one).
  GameObject& tmpl = engine.CreateTemplate("Popup");
  tmpl.AddComponent<Canvas>().sortOrder = 5;
  MakeImage(tmpl, "ImgP", {10, 10});
  MakeCanvas("Inner").transform.SetParent(&nested.transform);
  // B, Nested and Inner make three. The template's own canvas is not among them; its image shows
  // up only once Instantiate has made a live copy.
  EXPECT_EQ(ui.canvases().size(), 3u);
  engine.Instantiate(tmpl);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"ImgB", "ImgN", "ImgP"}));
}

TEST_F(CanvasRegistryTest, ASystemMadeAfterItsCanvasesFindsThemOnce) {
  Engine other;
  GameObject& c = other.CreateObject("Late");
  c.AddComponent<Canvas>();
  // A canvas that is off when the system is built must be left out, so exactly one entry is
  // expected, without duplicates.
  other.CreateObject("Off").AddComponent<Canvas>().SetEnabled(false);
  UiSystem late(other);
  EXPECT_EQ(late.canvases(), (std::vector<Canvas*>{c.GetComponent<Canvas>()}));
  EXPECT_EQ(ui.canvases().size(), 0u) << "each system lists only its own engine's canvases";
}

TEST_F(CanvasRegistryTest, TheWorldCameraIsHeldAndReplacedWhenItGoes) {
  GameObject& uiCam = engine.CreateObject("UiCamera");
  // This camera is enabled throughout, yet WorldCamera() stays null below: the uiCamera flag rules
  // it out.
  uiCam.AddComponent<Camera>().uiCamera = true;
  auto makeCamera = [&](const char* name, float x) -> Camera& {
    GameObject& o = engine.CreateObject(name);
    o.transform.SetPosition({x, 20, 0});
    // Pitched by 90 degrees at height 20, the camera faces the ground straight beneath it. A
    // ground point with the camera's own x therefore lands on the horizontal middle of the screen.
    o.transform.SetEulerAngles({90, 0, 0});
    return o.AddComponent<Camera>();
  };
  ui.UseWorldCamera();
  GameObject& bar = engine.CreateObject("Bar");
  bar.AddComponent<Canvas>().renderMode = CanvasMode::WorldSpace;
  MakeImage(bar, "Hp", {100, 10});
  engine.Step(1 / 60.f);
  EXPECT_EQ(ui.WorldCamera(), nullptr);
  EXPECT_TRUE(Drawn().empty()) << "no world camera: world canvases are not placed";

  Camera& first = makeCamera("First", 0);
  EXPECT_EQ(ui.WorldCamera(), nullptr) << "a miss is remembered until the next frame";
  engine.Step(1 / 60.f);
  EXPECT_EQ(ui.WorldCamera(), &first);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"Hp"}));

  Camera& second = makeCamera("Second", 5);
  EXPECT_EQ(ui.WorldCamera(), &first) << "held while it is usable";
  // Losing the held camera leads to a new lookup within the same frame, unlike the remembered miss
  // above, which needs a step.
  first.SetEnabled(false);
  EXPECT_EQ(ui.WorldCamera(), &second);
  // The point {5, 0, 0} lies right under Second, so x = 540 shows that the view projects through
  // Second; First stands at x = 0.
  std::optional<Vec2> at = ui.view().worldToScreen(Vec3{5, 0, 0});
  ASSERT_TRUE(at.has_value());
  EXPECT_NEAR(at->x, 540, 0.5f);
  engine.Destroy(&second.gameObject());
  first.SetEnabled(true);
  engine.Step(1 / 60.f);
  EXPECT_EQ(ui.WorldCamera(), &first);
}

TEST(FindExisting, CachesTheInstanceUntilItIsDestroyed) {
  struct Service : Component {};
  // FindExisting takes no engine argument and answers for the current one, so this test makes its
  // own Engine instead of using the fixture.
  Engine engine;
  EXPECT_EQ(FindExisting<Service>(), nullptr);
  GameObject& o = engine.CreateObject("Service");
  Service& s = o.AddComponent<Service>();
  EXPECT_EQ(FindExisting<Service>(), &s);
  o.SetActive(false);
  EXPECT_EQ(FindExisting<Service>(), &s) << "the cached one, as FindOrCreate answers";
  EXPECT_EQ(&FindOrCreate<Service>(), &s);
  engine.Destroy(&o);
  // The cached pointer must be dropped once the object is gone, or the next call would return a
  // dangling component.
  engine.Step(1 / 60.f);
  EXPECT_EQ(FindExisting<Service>(), nullptr);
  Service& again = engine.CreateObject("Again").AddComponent<Service>();
  EXPECT_EQ(FindExisting<Service>(), &again);
  {
    Engine nested;  // another engine is current now: its own instance or none
    EXPECT_EQ(FindExisting<Service>(), nullptr);
  }
  // When the nested engine leaves its scope the outer one is current again, with its instance
  // still to be found.
  EXPECT_EQ(FindExisting<Service>(), &again);
}

}  // namespace
}  // namespace engine::uitest

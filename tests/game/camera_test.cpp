// The game camera: follow, shakes on real time, looks, the wide view, the
// fades, panel mode and the letterbox.
#include <gtest/gtest.h>

#include <memory>

#include "campaign/TutorialMgr.h"
#include "core/camera/CameraMovement.h"
#include "core/camera/CameraSetup.h"
#include "hero/PlayerMovement.h"
#include "platform/device/services.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/time.h"
#include "platform/ui/image.h"
#include "platform/world/animator.h"
#include "core/sound/SoundManager.h"
#include "core/camera/townshake.h"
#include "platform/world/camera.h"
#include "platform/world/collider.h"
#include "platform/world/physics_world.h"
#include "platform/world/rigid_body.h"
#include "platform/world/sky.h"
#include "platform/world/nav_agent.h"
#include "platform/world/screen.h"
#include "record_fixture.h"
#include "state/GameState.h"

namespace game {
namespace {

using engine::Vec3;

// Frames of 10 ms are finer than the 0.02 s and 0.04 s steps the tests count in, so a wait can end
// between two steps.
constexpr float kCameraFrame = 0.01f;

// The freeze and the release are checked through these two parameters, so the controller has to
// declare both.
std::shared_ptr<const engine::AnimatorController> HeroController() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->parameters = {{"Walk", engine::AnimatorParameterType::Bool, 1}, {"Idle", engine::AnimatorParameterType::Bool, 0}};
  c->states = {{"Idle", 1}};
  return c;
}

// The world scene with the player record, a hero, the story progress, the
// camera and two HUD groups; booted past the record's load and the opening
// room fade.
class CameraTest : public testing::RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    // The opening seen: the story's scripts stay registered once a world has
    // been built in this process, and the opening would take the camera to
    // objects this scene lacks.
    Seed({{"tut0", "1"}});
    world_ = std::make_unique<testing::RecordWorld>();
    world_->Create();
    engine::Engine& e = world_->engine;
    {
      // The hero, the HUD groups and the camera are created and wired to each other within this
      // scope, which closes before the first frame runs.
      engine::Engine::Batch batch(e);
      hero = &e.CreateObject("Hero");
      hero->SetTag("Player");
      agent = &hero->AddComponent<engine::NavAgent>();
      anim = &hero->AddComponent<engine::Animator>(HeroController());
      movement = &hero->AddComponent<PlayerMovement>();
      movement->agent = agent;
      movement->Anim = anim;
      e.CreateObject("TutorialMgr").AddComponent<TutorialMgr>();
      buttons = &e.CreateObject("Buttons");
      options = &e.CreateObject("Options");
      cam = &BuildCamera(e);
      cam->buttons = buttons;
      cam->options = options;
    }
    camera = cam->uiCamera.get();
    fade = cam->FadeInOutImg.get();
    // The room fade lasts 1.2 + 47 x 0.04 + 1 = 4.08 s, so the hero is free again by the time a
    // test body starts.
    Run(4.5f);
  }

  void Run(float seconds) { world_->engine.Run(seconds, kCameraFrame); }
  // Turns a point on the unscaled clock into the time still to run, so frame rounding in one wait
  // does not add up over several. The point has to lie ahead of the present.
  void RunUntil(double realTime) { Run(static_cast<float>(realTime - engine::Time::unscaledTime())); }
  float MoveSpeed() const { return world_->player->movespeed; }
  // Where the camera should stand for a target: the same x, with y and z shifted by the camera's
  // present offsets. At offsetZ -45, a target at z -7 puts the camera at z -52.
  Vec3 FollowPoint(const engine::GameObject& target) const {
    Vec3 p = target.transform.position();
    return {p.x, p.y + cam->offsetY, p.z + cam->offsetZ};
  }
  Vec3 CameraAt() const { return cam->transform().position(); }
  void ExpectNear(Vec3 a, Vec3 b) const {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
  }

  // The raw pointers below are set in SetUp, own nothing and point into this world's scene.
  std::unique_ptr<testing::RecordWorld> world_;
  engine::GameObject* hero = nullptr;
  engine::NavAgent* agent = nullptr;
  engine::Animator* anim = nullptr;
  PlayerMovement* movement = nullptr;
  engine::GameObject* buttons = nullptr;
  engine::GameObject* options = nullptr;
  CameraMovement* cam = nullptr;
  engine::Camera* camera = nullptr;
  engine::Image* fade = nullptr;
};

TEST_F(CameraTest, OpeningFadeEndsWithHeroFreeAndCameraFollowingWithoutTurning) {
  // Freed; the agent the fade switched on is off again: with nowhere to go,
  // the hero's arrival watch stands him still at its next tick.
  EXPECT_FALSE(movement->dontMove);
  EXPECT_FALSE(movement->moving);
  EXPECT_FALSE(fade->gameObject().activeSelf());
  // An offset of -45 and a size of 20 are the resting view that the later tests expect the camera
  // to return to.
  EXPECT_EQ(cam->offsetZ, -45);
  EXPECT_EQ(camera->orthographicSize, 20);
  EXPECT_TRUE(engine::Services::Get().device->ScreenNeverSleeps());

  // Taken before the hero moves, so the comparison shows that following shifts the camera but
  // never turns it.
  const engine::Quat turn = cam->transform().rotation();
  hero->transform.SetPosition({12, 1, -7});
  Run(kCameraFrame);
  ExpectNear(CameraAt(), FollowPoint(*hero));
  const engine::Quat after = cam->transform().rotation();
  EXPECT_FLOAT_EQ(after.x, turn.x);
  EXPECT_FLOAT_EQ(after.y, turn.y);
  EXPECT_FLOAT_EQ(after.z, turn.z);
  EXPECT_FLOAT_EQ(after.w, turn.w);

  int collected = 0;
  cam->collectGarbage = [&] { ++collected; };
  // 600 frames of 10 ms make 6 s, in which the hook has to be called exactly twice.
  world_->engine.StepFrames(600, kCameraFrame);
  EXPECT_EQ(collected, 2);
}

// The first shake would end at 0.3 s. The second starts at 0.1 s and ends at 0.4 s, so the checks
// at 0.35 s and 0.45 s fall on either side of its end.
TEST_F(CameraTest, SecondShakeReplacesTheFirstThenFollowResumes) {
  const Vec3 rest = CameraAt();
  cam->OnShakeCamera(0.3f, 1.0f);
  Run(0.1f);
  EXPECT_TRUE(cam->isOnShake);
  cam->OnShakeCamera(0.3f, 1.0f);
  // The hero walks off; the camera shakes where it was instead of following.
  hero->transform.SetPosition({30, 0, 30});
  Run(0.25f);  // past the end of the first shake
  EXPECT_TRUE(cam->isOnShake);
  // The hero's new follow point is far more than 2 units from the resting place, so a camera that
  // had gone after him would fail this bound.
  EXPECT_LE(engine::Vec3::Distance(CameraAt(), rest), 2.0f + 1e-4f);
  Run(0.1f);  // past the end of the second
  EXPECT_FALSE(cam->isOnShake);
  Run(kCameraFrame);
  ExpectNear(CameraAt(), FollowPoint(*hero));
}

TEST_F(CameraTest, CameraSwitchedOffMidShakeFollowsAgainWhenBack) {
  cam->OnShakeCamera(1.0f, 0.5f);
  Run(0.1f);
  // Switching only the component off leaves the shake running.
  cam->SetEnabled(false);
  cam->SetEnabled(true);
  EXPECT_TRUE(cam->isOnShake);

  // Only 0.2 s of the 1 s shake have passed when the object returns, so the flag can't have
  // cleared by running out. Left set, it would keep the camera from following.
  cam->gameObject().SetActive(false);
  Run(0.1f);
  cam->gameObject().SetActive(true);
  EXPECT_FALSE(cam->isOnShake);
  hero->transform.SetPosition({-20, 0, 15});
  Run(kCameraFrame);
  ExpectNear(CameraAt(), FollowPoint(*hero));
}

TEST_F(CameraTest, ShakeRunsAndEndsWhileThePauseHolds) {
  engine::Time::SetTimeScale(0);
  cam->OnShakeCamera(0.2f, 0.5f);
  EXPECT_TRUE(cam->isOnShake);
  Run(0.25f);
  EXPECT_FALSE(cam->isOnShake);
  // The time scale is static state, so it is put back rather than left at 0 for whatever runs
  // next.
  engine::Time::SetTimeScale(1);
}

TEST_F(CameraTest, FarDoesNothingBeforeTheFirstStoryStep) {
  // A speed set by hand, so that a freeze to 0 by a call that should do nothing would show.
  agent->speed = 3;
  State().story.Set(0, 0);
  cam->Far();
  Run(3);
  EXPECT_EQ(camera->orthographicSize, 20);
  EXPECT_EQ(cam->offsetZ, -45);
  EXPECT_EQ(agent->speed, 3);

  // Moved off its resting value first, so the -45 below proves that the call writes it.
  cam->offsetZ = -35;
  engine::Sky& sky = world_->engine.CreateObject("Sky").AddComponent<engine::Sky>();
  State().story.Set(0, 1);
  cam->Far();
  EXPECT_EQ(camera->orthographicSize, 40);
  EXPECT_EQ(cam->offsetZ, -45);
  EXPECT_EQ(agent->speed, 0);
  // The wide view holds for 1 s, then shrinks in 77 steps of 0.02 s. Each step takes off 0.26: 76
  // steps leave 20.24 and the 77th leaves 19.98, which stays as it is and isn't rounded to 20. The
  // sky's rotation ends on the same number.
  Run(1 + 77 * 0.02f + 0.1f);
  EXPECT_NEAR(camera->orthographicSize, 19.98f, 1e-3f);
  EXPECT_NEAR(sky.GetFloat("_Rotation"), 19.98f, 1e-3f);
  EXPECT_EQ(agent->speed, MoveSpeed());
  EXPECT_FALSE(movement->dontMove);
}

TEST_F(CameraTest, LookComesBackToTheHeroAndLeavesHimFrozen) {
  engine::GameObject& station = world_->engine.CreateObject("Station");
  station.transform.SetPosition({40, 0, 10});
  // Static because the sound manager is handed the clip's address and is not tied to this test's
  // scope.
  static const engine::AudioClip error{"error", 0.5, ""};
  SoundManager::instance().error = &error;
  anim->SetBool("Walk", true);
  cam->Look(&station);
  EXPECT_NE(world_->engine.FindObject("clickSound"), nullptr);
  // The first zoom step of 0.7 is taken inside the call itself, hence 20 - 0.7. After 22 steps the
  // size is 20 - 15.4 = 4.6.
  EXPECT_FLOAT_EQ(camera->orthographicSize, 19.3f);
  EXPECT_TRUE(movement->dontMove);
  EXPECT_FALSE(agent->enabled());
  EXPECT_EQ(agent->speed, 0);
  EXPECT_FALSE(anim->GetBool("Walk"));
  EXPECT_TRUE(anim->GetBool("Idle"));
  EXPECT_FALSE(buttons->activeSelf());
  EXPECT_FALSE(options->activeSelf());
  Run(22 * 0.02f);
  ExpectNear(CameraAt(), FollowPoint(station));
  EXPECT_NEAR(camera->orthographicSize, 4.6f, 1e-3f);

  Run(1.1f);
  EXPECT_EQ(cam->Player.get(), hero);
  EXPECT_EQ(camera->orthographicSize, 20);
  EXPECT_TRUE(buttons->activeSelf());
  EXPECT_TRUE(options->activeSelf());
  // The return restores the speed, the view and the HUD, but neither the agent nor dontMove, so
  // freeing the hero is left to the caller.
  EXPECT_EQ(agent->speed, MoveSpeed());
  EXPECT_TRUE(movement->dontMove);
  EXPECT_FALSE(agent->enabled());
  ExpectNear(CameraAt(), FollowPoint(*hero));
}

TEST_F(CameraTest, OnlyLookStaysOnTheTargetUntilBase) {
  engine::GameObject& target = world_->engine.CreateObject("Target");
  target.transform.SetPosition({-5, 0, 8});
  cam->OnlyLook(&target);
  // Longer than the 1.54 s after which Look has already gone back to the hero, so staying on the
  // target is no matter of timing.
  Run(2);
  EXPECT_EQ(cam->Player.get(), &target);
  EXPECT_NEAR(camera->orthographicSize, 4.6f, 1e-3f);
  EXPECT_TRUE(buttons->activeSelf());
  EXPECT_TRUE(movement->dontMove);
  cam->Base();
  EXPECT_EQ(cam->Player.get(), hero);
  EXPECT_EQ(camera->orthographicSize, 20);
}

TEST_F(CameraTest, FarLookZoomsOutAndStaysOnTheTarget) {
  engine::GameObject& target = world_->engine.CreateObject("Target");
  cam->FarLook(&target);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 53 - 0.2f);  // 53, then the first step at once
  EXPECT_EQ(cam->offsetZ, -35);
  EXPECT_TRUE(movement->dontMove);
  // Steps of 0.2 bring 53 down to 33 after 100 steps and 32.8 after 101. Rounding can shift the
  // exact end, so the size is checked against a range. The extra 1.1 s covers the hold after which
  // the speed returns.
  Run(101 * 0.02f + 1.1f);
  EXPECT_LT(camera->orthographicSize, 33);
  EXPECT_GT(camera->orthographicSize, 32.7f);
  EXPECT_EQ(cam->Player.get(), &target);
  EXPECT_EQ(cam->offsetZ, -35);
  EXPECT_EQ(agent->speed, MoveSpeed());
  EXPECT_TRUE(movement->dontMove);
}

TEST_F(CameraTest, RoomFadeTakesItsLengthInRealTimeAndFreesTheHero) {
  engine::Time::SetTimeScale(0);
  // Offset and size as a far look leaves them, so the resets checked below are visible.
  cam->offsetZ = -35;
  camera->orthographicSize = 33;
  const double start = engine::Time::unscaledTime();
  cam->CarmeraNextRoom();
  EXPECT_TRUE(movement->dontMove);
  EXPECT_FALSE(agent->enabled());
  EXPECT_TRUE(fade->gameObject().activeSelf());
  EXPECT_TRUE(cam->Img2->gameObject().activeSelf());
  EXPECT_EQ(fade->color, engine::Color::Black());
  EXPECT_EQ(camera->orthographicSize, 20);
  EXPECT_EQ(cam->offsetZ, -45);

  // 1 s + 0.2 s of black, 47 steps of 0.04 s down to 31 %, then 1 s frozen.
  RunUntil(start + 1.2 + 46 * 0.04 + 0.02);
  EXPECT_TRUE(fade->gameObject().activeSelf());
  EXPECT_NEAR(fade->color.a, 0.31f, 1e-3f);
  RunUntil(start + 1.2 + 47 * 0.04 + 0.02);
  EXPECT_FALSE(fade->gameObject().activeSelf());
  EXPECT_FALSE(cam->Img2->gameObject().activeSelf());
  EXPECT_TRUE(movement->dontMove);
  // Release is due at 1.2 + 1.88 + 1 = 4.08 s, so these two checks stand 0.02 s before and after
  // it.
  RunUntil(start + 4.06);
  EXPECT_TRUE(movement->dontMove);
  RunUntil(start + 4.1);
  EXPECT_FALSE(movement->dontMove);
  EXPECT_TRUE(agent->enabled());
  engine::Time::SetTimeScale(1);
}

TEST_F(CameraTest, PanelModeFreezesAndFreesTheHero) {
  engine::GameObject& station = world_->engine.CreateObject("Station");
  // Aimed away from the hero, so that entering panel mode has to bring the target back to him.
  cam->Player = &station;
  cam->uiCameraOff();
  cam->uiCameraOff();
  EXPECT_TRUE(cam->already);
  EXPECT_EQ(cam->Player.get(), hero);
  EXPECT_FALSE(camera->enabled());
  EXPECT_TRUE(movement->dontMove);
  EXPECT_FALSE(agent->enabled());
  EXPECT_EQ(agent->speed, 0);

  // Makes the hero look as if he were walking, so the release has to put him back to idle.
  anim->SetBool("Walk", true);
  cam->uiCameraOn();  // one call ends it, however many came before
  EXPECT_FALSE(cam->already);
  EXPECT_TRUE(camera->enabled());
  EXPECT_FALSE(movement->dontMove);
  EXPECT_EQ(agent->speed, MoveSpeed());
  EXPECT_FALSE(agent->enabled());  // the next tap switches it on
  EXPECT_FALSE(anim->GetBool("Walk"));
  EXPECT_TRUE(anim->GetBool("Idle"));
}

TEST_F(CameraTest, FlashesAndBlinkEndHidden) {
  cam->Fade2();
  EXPECT_EQ(fade->color, (engine::Color{1, 1, 1, 0.8f}));
  // Each 0.04 s step takes 0.03 off the alpha: 26 steps leave 0.8 - 0.78 = 0.02, and the next one
  // would go below zero, so the image is hidden.
  Run(26 * 0.04f + 0.02f);
  EXPECT_TRUE(fade->gameObject().activeSelf());
  EXPECT_NEAR(fade->color.a, 0.02f, 1e-3f);
  Run(0.04f);
  EXPECT_FALSE(fade->gameObject().activeSelf());

  cam->Fade();
  Run(0.41f);
  EXPECT_NEAR(fade->color.a, 0, 1e-6f);
  EXPECT_TRUE(fade->gameObject().activeSelf());
  Run(0.2f);
  EXPECT_FALSE(fade->gameObject().activeSelf());

  cam->ClearTool();
  EXPECT_EQ(fade->color, engine::Color::Black());
  // The blink counts frames, not seconds: it is transparent yet still active after two, and
  // switched off on the third.
  world_->engine.StepFrames(2, kCameraFrame);
  EXPECT_EQ(fade->color, engine::Color::Clear());
  EXPECT_TRUE(fade->gameObject().activeSelf());
  world_->engine.StepFrames(1, kCameraFrame);
  EXPECT_FALSE(fade->gameObject().activeSelf());
}

TEST_F(CameraTest, TownZoneTremblesTheCameraWhileTheHeroStaysInside) {
  engine::Engine& e = world_->engine;
  engine::PhysicsWorld physics(e);
  engine::GameObject& zone = e.CreateObject("TownShake");
  engine::Collider& volume = zone.AddComponent<engine::Collider>();
  // The test moves neither the zone nor the hero, so he stays in the box and only his tag changes
  // between the two counts.
  volume.SetBox({10, 2, 10});
  volume.SetTrigger(true);
  zone.AddComponent<townshake>();
  hero->AddComponent<engine::RigidBody>();
  hero->AddComponent<engine::Collider>();

  // Counts the frames on which isOnShake turns from false to true, so a shake lasting several
  // frames counts once and one already running at the start doesn't count.
  auto countShakes = [&](float seconds) {
    int started = 0;
    bool was = cam->isOnShake;
    for (float t = 0; t < seconds; t += kCameraFrame) {
      e.Step(kCameraFrame);
      if (cam->isOnShake && !was) ++started;
      was = cam->isOnShake;
    }
    return started;
  };
  hero->SetTag("Untagged");
  EXPECT_EQ(countShakes(1), 0);
  hero->SetTag("Player");
  // A tremble on the first step, then one every 17 steps of 0.02 s.
  EXPECT_EQ(countShakes(1), 3);
  EXPECT_NEAR(cam->shakeIntensity, 0.05f, 1e-6f);
}

// The expected rectangle is in fractions of the screen. At 1080 x 2400 the picture is 1920 high,
// 0.8 of the screen, leaving 0.1 above and below. At 1200 x 1600 it is 900 wide, 0.75 of the
// screen, leaving 0.125 at each side.
struct LetterboxCase {
  int width, height;
  engine::ViewportRect expected;
};

TEST(CameraResolutionTest, KeepsNineBySixteenWithBars) {
  const LetterboxCase cases[] = {
      {1080, 2400, {0, 0.1f, 1, 0.8f}},     // taller: bars above and below
      {1200, 1600, {0.125f, 0, 0.75f, 1}},  // wider: bars at the sides
      {1080, 1920, {0, 0, 1, 1}},           // exactly 9:16
  };
  for (const LetterboxCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::Engine e;
    // Set before the camera is built, because the rectangle is read straight away without running
    // a frame.
    engine::Screen::SetSize(c.width, c.height);
    const engine::ViewportRect r = BuildCamera(e).uiCamera->rect;
    EXPECT_NEAR(r.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(r.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(r.width, c.expected.width, 1e-5f);
    EXPECT_NEAR(r.height, c.expected.height, 1e-5f);
  }
  // The screen size is static and outlives each engine here, so the last case's value is replaced
  // explicitly.
  engine::Screen::SetSize(1080, 1920);
}

}  // namespace
}  // namespace game

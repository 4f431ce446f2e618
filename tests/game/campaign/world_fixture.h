#pragma once
// The shipped world scene for the campaign's tests: the real scene builders
// with the world services, the real save store in a temporary folder, booted
// past the record's load and the units' return (4 s).
#include <gtest/gtest.h>

#include <memory>

#include "campaign/map/MapScore.h"
#include "campaign/run/RoomCondition.h"
#include "campaign/run/StageMgr.h"
#include "core/record/PlayerData.h"
#include "hero/PlayerMovement.h"
#include "hero/PlayerTargeting.h"
#include "platform/runtime/engine.h"
#include "platform/ui/ui_system.h"
#include "platform/world/world_services.h"
#include "game/record_fixture.h"

namespace game::testing {

class CampaignTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override;
  void TearDown() override;

  // Builds the world scene and runs it past its start-up.
  void StartWorld();
  void Run(float seconds);

  MapScore& Map() { return MapScore::Instance(); }
  StageMgr& Stage() { return StageMgr::Instance(); }
  PlayerData& Record() { return PlayerData::Instance(); }
  PlayerTargeting& Registry() { return PlayerTargeting::Instance(); }
  engine::GameObject& Hero() { return PlayerMovement::Instance().gameObject(); }
  // The area object, a room object and its condition, the exit object.
  engine::GameObject& Area(int area);
  engine::GameObject& Room(int area, int room);
  RoomCondition& Condition(int area, int room);
  engine::GameObject& Exit(int area);
  // Picks area `area` on the map as the slot buttons do.
  void Choose(int area);
  // Puts the hero at a point (his agent follows him there).
  void PutHero(engine::Vec3 at);
  // Walks the hero towards the area's exit as taps would, for at most
  // `seconds`; true once the finish panel is shown.
  bool WalkToExit(int area, float seconds = 20);

  std::unique_ptr<TempSaveFolder> folder_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::WorldServices> world_;
  std::unique_ptr<engine::UiSystem> ui_;
};

}  // namespace game::testing

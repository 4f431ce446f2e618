#pragma once
// The summon stat reel: a strip of the five kinds' symbols in a random order
// spins for 64 steps and stops on its second cell, whose kind gets the point.
// The point dealt can be dealt again for 200 gold. The reel's component lives
// on an object that stays on, so a spin always ends and pays, whatever is
// hidden meanwhile; showing the reel's panel (its relay) starts a spin.
#include <array>
#include <string>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace engine {
class Button;
class Image;
class Text;
class UiRect;
struct AudioClip;
}  // namespace engine

namespace game {

class SummonStat;

class SlotMachineMgrSummon : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  static constexpr int ItemCnt = 5;
  // Strip positions, in cells of 75: the strip starts at 450 and moves down
  // by one cell a step, wrapping up by 450 below 75.
  static constexpr float kCell = 75, kStrip = 450;
  static constexpr int kSteps = ItemCnt * 12 + 4;

  // ---- scene links ----
  std::array<std::string, ItemCnt> SkillSprite;              // the kinds' symbols
  std::array<engine::Ref<engine::Image>, ItemCnt + 1> SlotSprite;  // cells 0..4 and the copy of 0
  engine::Ref<engine::UiRect> SlotSkillObject;  // the strip
  engine::Ref<engine::Button> Slot;             // the result
  engine::Ref<engine::Text> result1;
  engine::Ref<SummonStat> statWindow;
  engine::Ref<engine::GameObject> panel;        // the reel's panel
  const engine::AudioClip* startClip = nullptr;
  const engine::AudioClip* clickClip = nullptr;

  // ---- state ----
  std::vector<int> StartList;        // kinds not yet on the strip
  std::vector<int> ResultIndexList;  // dealt kinds; the first counts
  bool isDoing = false;
  float stripY = kStrip;  // where the strip stands

  // Starts a spin, unless one runs.
  void Go();
  // The result tapped: its word, the reel closed, the window refreshed.
  void ClickBtn(int i);
  // Deals the point just dealt again, for 200 gold.
  void Restart();
  // True while the reel's panel is shown or a spin runs.
  bool Up() const;

 private:
  engine::Routine Spin();
  void PlaceStrip(float y);
  void ResetStrip();
};

// Sits on the reel's panel: its showing starts the reel's spin.
class ReelRelay : public engine::Component {
 public:
  engine::Ref<SlotMachineMgrSummon> reel;
  void OnEnable() override;
};

}  // namespace game

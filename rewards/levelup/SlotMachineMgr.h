#pragma once
// The level-up card slot, on the level-up panel: each time the panel shows it
// deals the nine cards over three reels of three, spins the reels on real-time
// waits (the game stays paused) and fixes one card per reel. Three seconds
// after the deal the first reel's card is applied and saved, so a player who
// leaves without choosing keeps it; the player then taps one reel's card,
// which is applied in place of that default, and the game resumes. Gold buys
// a new deal (the price falls with three artifacts' levels).
#include <array>
#include <string>
#include <vector>

#include "platform/device/audio_clip_library.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class PlayerData;

// The four pictures of one reel's strip: the three dealt cards in the order
// of the draws, and a copy of the first.
struct DisplayItemSlot {
  std::vector<engine::Ref<engine::Image>> SlotSprite;
};

class SlotMachineMgr : public engine::Component {
 public:
  static constexpr int kReels = 3;
  // Where every strip stands before a deal, and its step.
  static constexpr float kStripX = 150, kStripTop = 900, kStep = 150;

  std::array<engine::Ref<engine::GameObject>, kReels> SlotSkillObject{};
  std::array<engine::Ref<engine::Button>, kReels> Slot{};
  PlayerData* playerData = nullptr;
  // The card pictures by card number.
  std::array<std::string, 9> SkillSprite{};
  bool isDoing = false;
  std::array<DisplayItemSlot, kReels> DisplayItemSlots{};
  std::vector<int> StartList;
  std::vector<int> ResultIndexList;
  const engine::AudioClip* clickClip = nullptr;
  const engine::AudioClip* startClip = nullptr;
  int ItemCnt = 3;
  int zero = 0;  // the default card: the first reel's
  std::array<int, kReels> answer{2, 3, 1};
  engine::Ref<engine::Text> ShowGold, result1, result2, result3;

  // A tap on reel `reel`'s card.
  void ClickBtn(int reel);
  // A new deal for gold.
  void Restart();
  // The re-roll's price by the artifacts' levels now.
  static int RerollPrice();

 protected:
  void OnEnable() override;

 private:
  void Go();
  engine::Routine StartSlot(int reel);
  engine::Routine Again();
  void forSave();
  void ResetStrips();
  void TakeBackDefault();
};

}  // namespace game

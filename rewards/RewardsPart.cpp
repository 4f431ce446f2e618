/*
 * Puts the mine into the world and ties the free claims of Cash to the ad service through two
 * callbacks.
 */
#include "rewards/RewardsPart.h"

#include "core/ads/AdmobManager.h"
#include "rewards/Cash.h"
#include "rewards/Miner.h"
#include "state/SaveStore.h"

namespace game {

void BuildMinerPart(engine::Engine& e) { e.CreateObject("Miner").AddComponent<Miner>(); }

void BuildCashPart(engine::Engine& e) {
  AdmobManager* ads = e.FindObjectOfType<AdmobManager>();
  // The service is looked up, not created, so without one no callback is set.
  if (ads == nullptr) return;
  using Mode = AdmobManager::Mode;
  ads->claimUsed = [](Mode mode) {
    Cash& cash = Cash::Instance();
    if (mode == Mode::Gem) {
      cash.DoneGem();
    } else if (mode == Mode::Item) {
      cash.DoneItem();
    } else if (mode == Mode::Key) {
      cash.Done();
    }
  };
  // The ad service flushes the store after.
  ads->claimGivenBack = [](Mode mode) {
    // The flag is cleared in Cash and in the store alike; changing one alone would let the running
    // game and the saved state disagree.
    Cash& cash = Cash::Instance();
    if (mode == Mode::Item) {
      cash.itemActive = 0;
      SaveStore::SetString("itemActive", "0");
    } else if (mode == Mode::Gem) {
      cash.gemActive = 0;
      SaveStore::SetString("gemActive", "0");
    } else if (mode == Mode::Key) {
      cash.keyActive = 0;
      SaveStore::SetString("keyActive", "0");
    }
  };
}

}  // namespace game

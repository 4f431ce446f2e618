#pragma once
// The revive's rewarded ad, until the game's ad service takes the request
// over: with ads removed (`PlayerData.adPack` 1) the reward comes at once;
// otherwise a rewarded video is loaded and shown, and `onReward` runs when it
// was watched. When no ad can be shown the player is told to try again later
// and nothing is granted.
#include <functional>

namespace game {

void RequestReviveAd(std::function<void()> onReward);

}  // namespace game

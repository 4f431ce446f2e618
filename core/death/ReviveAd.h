#pragma once
// The revive's rewarded ad, until the game's ad service takes the request
// over: a rewarded video is loaded and shown, and `onReward` runs when it was
// watched. When no ad can be shown the player is told to try again later and
// nothing is granted. (With ads removed the death panel revives without
// asking.)
#include <functional>

namespace game {

void RequestReviveAd(std::function<void()> onReward);

}  // namespace game

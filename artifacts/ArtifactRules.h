#pragma once
// The collection's numbers: level caps and prices by grade, and what opening
// and levelling an artifact add to the player's stats (the applied effects
// and the six collection bonuses of the effects table, state/ArtifactEffects.h).
//
// The stats keep what was added: nothing here is recomputed from the levels.
// A collection bonus holds S x c x L x base in its stat, S the opened count and
// L the levels of its three holders; an opening raises S, so every bonus with
// levels grows by c x L x base, and a level-up of a holder adds S x c x base.
#include <vector>

#include "state/ArtifactEffects.h"
#include "state/PlayerRecord.h"

namespace game::artifacts {

// Highest level of grade 1 to 5: 10, 20, 30, 40, 50.
int Cap(int grade);
// What a level-up costs per level reached: 1, 1, 2, 2, 3.
int LevelUpFactor(int grade);
// The price of the next opening with `opened` of the grade already open (the
// first of each grade is free).
inline int OpeningPrice(int grade, int opened) { return opened * grade; }
// The price of raising an artifact from `level`.
inline int LevelUpPrice(int grade, int level) { return (level + 1) * LevelUpFactor(grade); }
// Opened artifacts of a grade's list.
int Opened(const std::vector<int>& grade);

// One level's worth of an applied effect (nothing for the other kinds).
void ApplyLevel(PlayerRecord& player, ArtifactEffect effect);
// The collection bonuses after an opening: `record` already holds the new
// level and the raised artifactSum; `opened` is the effect just opened.
void ApplyOpening(PlayerRecord& player, const ArtifactRecord& record, ArtifactEffect opened);
// A level-up of one of a collection bonus's holders, before its level rises,
// with `opened` artifacts open: S x c x base.
void ApplyCollectionLevel(PlayerRecord& player, ArtifactEffect effect, int opened);

}  // namespace game::artifacts

#pragma once
// Command points of raised units: the command value of a unit kind and what
// a unit of that kind costs at the current grade and artifact levels.
namespace game {

struct ArtifactRecord;
class PlayerData;

// The command value `reqCon` of kind `mon` (zone z = mon / 5, role r =
// mon % 5): 10 x 1.4^z, plus z + 1 for roles 2 and 4, z + 2 for role 3; a
// captain (role 4) counts `captainFactor` x 1.4^z in place of 10 x 1.4^z.
float CommandValue(int mon, float captainFactor);

// The artifact discount on command costs: 1 - 0.003 x the levels of the
// command artifacts of grades 1, 4 and 5.
float CommandDiscount(const ArtifactRecord& artifacts);

// What a unit of kind `mon` costs now: its command value x (2 x grade + 1) x
// the discount.
float CommandCost(int mon, float captainFactor, const PlayerData& player, const ArtifactRecord& artifacts);

}  // namespace game

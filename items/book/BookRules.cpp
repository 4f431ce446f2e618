/*
 * Turns one claim into a raise of a stat on the player record and into a step of the page's shown
 * percentage. Share, Step and Shown describe the same bonus, so a change to one needs the others
 * changed with it.
 */
#include "items/book/BookRules.h"


#include "platform/runtime/format.h"
#include "state/PlayerRecord.h"

namespace game {

float BookRules::Share(int P, int tier) {
  if (P >= 1 && P <= 3) return 0.02f * static_cast<float>(tier + 1);
  if (P == 4 || P == 5) return 0.02f + 0.01f * static_cast<float>(tier);
  return 0;
}

float BookRules::Step(int P, int tier) {
  if (P >= 1 && P <= 3) return static_cast<float>(tier + 1);
  if (P == 4 || P == 5) return static_cast<float>(tier + 2);
  return 0.2f;
}

void BookRules::Apply(PlayerRecord& r, int P, int tier) {
  const float share = Share(P, tier);
  switch (P) {
    case 1: r.maxHp += r.maxHpBasic * share; break;
    case 2: r.bullet += r.bulletBasic * share; break;
    case 3: r.dmg += r.dmgBasic * share; break;
    case 4: r.criticalPower += r.criticalPowerBasic * share; break;
    case 5: {
      // Worked out before control changes, as both fields need the same amount. It is a share of
      // control as it stands, so claims compound: 100 at tier 0 becomes 102, then 104.04.
      const float raise = r.control * share;
      r.control += raise;
      r.currentControl += raise;
      break;
    }
    case 6: r.critical += 0.2f; break;
    case 7: r.movespeed += r.movespeedBasic * 0.002f; break;
    case 8: r.attackspeed += r.attackspeedBasic * 0.002f; break;
    default: break;
  }
}

std::string BookRules::Shown(int P, float total) {
  if (P >= 6) return engine::Format::N1(total);
  // On page 1, claims at tiers 0 and 4 sum to 1 + 5 = 6 and show as 12, which matches their shares
  // of 0.02 + 0.10.
  const float shown = P <= 3 ? total * 2 : total;
  return engine::Format::Shown(shown);
}

}  // namespace game

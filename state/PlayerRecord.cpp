/*
 * Declares how the fields of the player and of the mine are kept in the save: a row ties a key to
 * a member, a default and, where needed, a rule for its range, group or writer. The record
 * constructors take their defaults from these tables, and PlayerRecord::Store writes single fields
 * through the same rows. A member without a row, such as currentHp or playerDead, just keeps its
 * header initializer and has no place in the save.
 */
#include "state/PlayerRecord.h"

namespace game {

const StoredFields<PlayerRecord>& PlayerRecord::Fields() {
  // The lambda runs once, on the first call, and all records then share the table; it holds member
  // pointers, not values of one player. It must not create a PlayerRecord, whose constructor calls
  // Fields() and would re-enter this unfinished initialization.
  static const StoredFields<PlayerRecord> fields = [] {
    using R = PlayerRecord;
    // The record's save leaves these rows out, so code that changes such a field, deadPoint or
    // charLv for example, has to store it itself, as through Store(), and then flush.
    constexpr StoredRule kElsewhere = kWrittenElsewhere;
    // Rows an older build read together: a row that does not read skips the
    // rest of its group.
    constexpr int kQuests = 1, kAutoDash = 2, kDifficulty = 3, kCoupons = 4;
    // The army's per-kind progress, each within what the altars can make of it
    // (a level's cap at the highest difficulty, grades 0 to 5, awakenings 0 to 5,
    // a bonus taken or not); a value outside reads as the nearest bound.
    constexpr StoredRule kLevel{.saved = false, .low = 0, .high = 1200};
    constexpr StoredRule kGrade{.saved = false, .low = 0, .high = 5};
    // Same range as kGrade but a rule of its own, so the cap of achieveStat0 to achieveStat2 can
    // change without moving that of monGrade.
    constexpr StoredRule kAwakening{.saved = false, .low = 0, .high = 5};
    // A flag per entry: a stored 7 reads as 1, a stored -2 as 0.
    constexpr StoredRule kTaken{.saved = false, .low = 0, .high = 1};
    // Sets only a lower bound; the upper one and the saved flag stay at StoredRule's defaults,
    // unlike the four rules above.
    constexpr StoredRule kPoints{.low = 0};
    StoredFields<R> f("PlayerRecord");
    // Row order matters inside a group: artiQ, artiQ2, axe and auto share kQuests, so an
    // unreadable artiQ2 keeps the artiQ already read but skips axe and auto. The defaults here
    // replace the header's initializers: dmg starts at 30.1 and hard at 1, though both are
    // declared 0. The quoted key is what the save knows a field by, so a member can be renamed
    // freely but its key cannot without losing stored values.
    f.Ints("summonDone", &R::summonDone, 0, kTaken)
        .Float("dmg", &R::dmg, 30.1f)
        .Float("dmgRev", &R::dmgRev, 0.1f)
        .Float("attackspeed", &R::attackspeed, 1.01f)
        .Float("attackspeedRev", &R::attackspeedRev, 0.1f)
        .Float("maxHp", &R::maxHp, 1000.1f)
        .Float("maxHpRev", &R::maxHpRev, 0.1f)
        .Int("deadPoint", &R::deadPoint, 0, kElsewhere)
        .Float("bullet", &R::bullet, 125.1f)
        .Float("gold", &R::gold, 1000.2f)
        .Float("gem", &R::gem, 30.3f)
        .Float("energy", &R::energy, 20.1f)
        .Float("energyForest", &R::energyForest, 1.1f)
        .Float("energySoon", &R::energySoon, 0)
        .Date("energyTime", &R::energyTime, 0, kElsewhere)
        .Date("energyTime2", &R::energyTime2, -3, kElsewhere)
        // Read by the refill while forest tickets are short.
        .Date("energyTimeForest", &R::energyTimeForest, 0, kApart)
        .Float("movespeed", &R::movespeed, 7.1f)
        .Float("movespeedRev", &R::movespeedRev, 0.1f)
        .Float("critical", &R::critical, 10.1f)
        .Float("avoid", &R::avoid, 10.1f)
        .Float("criticalPower", &R::criticalPower, 90.1f)
        .Float("control", &R::control, 30.1f)
        .Int("skill", &R::skill, 0)
        .Float("level", &R::level, 0)
        .Int("skill2", &R::skill2, 0)
        .Float("level2", &R::level2, 0)
        .Int("skill3", &R::skill3, 0)
        .Float("level3", &R::level3, 0)
        .Int("skill4", &R::skill4, 0)
        .Float("level4", &R::level4, 0)
        .Int("skill5", &R::skill5, 0)
        .Float("level5", &R::level5, 0)
        .Int("skill6", &R::skill6, 0)
        .Float("level6", &R::level6, 0)
        .Int("skill7", &R::skill7, 0)
        .Float("level7", &R::level7, 0)
        .Float("myth", &R::myth, 0)
        .Int("magnetMode", &R::magnetMode, 0, kElsewhere)
        .Int("totalLv", &R::totalLv, 0)
        .Float("PlayerCurrentExp", &R::PlayerCurrentExp, 0)
        .Float("PlayerLvUpExp", &R::PlayerLvUpExp, 15)
        .Float("PlayerLv", &R::PlayerLv, 0)
        .Int("charLv", &R::charLv, 0, kElsewhere)
        .Float("monPt", &R::monPt, 0)
        .Float("elementCnt", &R::elementCnt, 0)
        .Int("statPt", &R::statPt, 0)
        .Int("itemPt", &R::itemPt, 0)
        .Int("fusionQ", &R::fusionQ, 0)
        .Int("artiQ", &R::artiQ, 0, InGroup(kQuests))
        .Int("artiQ2", &R::artiQ2, 0, InGroup(kQuests))
        .Int("axe", &R::axe, 0, InGroup(kQuests, false))
        .Int("auto", &R::auto_, 0, InGroup(kQuests, false))
        .Int("auto2", &R::auto2, 0, InGroup(kAutoDash, false))
        .Int("auto3", &R::auto3, 0, InGroup(kAutoDash, false))
        .Int("hard", &R::hard, 1, InGroup(kDifficulty, false))
        .Int("pack1", &R::pack1, 0, InGroup(kDifficulty, false))
        .Int("pack2", &R::pack2, 0, kElsewhere)
        .Ints("achieveStat0", &R::achieveStat0, 0, kAwakening)
        .Ints("achieveStat1", &R::achieveStat1, 0, kAwakening)
        .Ints("achieveStat2", &R::achieveStat2, 0, kAwakening)
        .Ints("monLv", &R::monLv, 0, kLevel)
        .Ints("monGrade", &R::monGrade, 0, kGrade)
        .Int("buffMode", &R::buffMode, 0)
        .Int("limited", &R::limited, 0)
        .Int("ad", &R::ad, 0)
        .Int("adPack", &R::adPack, 0, kElsewhere);
    // The coupons are read up to the first that does not read.
    f.Int("CouponUsed1", &R::CouponUsed1, 0, InGroup(kCoupons))
        .Int("CouponUsed2", &R::CouponUsed2, 0, InGroup(kCoupons))
        .Int("CouponUsed3", &R::CouponUsed3, 0, InGroup(kCoupons))
        .Int("CouponUsed4", &R::CouponUsed4, 0, InGroup(kCoupons))
        .Int("CouponUsed5", &R::CouponUsed5, 0, InGroup(kCoupons))
        .Int("CouponUsed6", &R::CouponUsed6, 0, InGroup(kCoupons))
        .Int("CouponUsed7", &R::CouponUsed7, 0, InGroup(kCoupons))
        .Int("CouponUsed8", &R::CouponUsed8, 0, InGroup(kCoupons))
        .Int("CouponUsed9", &R::CouponUsed9, 0, InGroup(kCoupons))
        .Int("CouponUsed10", &R::CouponUsed10, 0, InGroup(kCoupons))
        .Int("CouponUsed11", &R::CouponUsed11, 0, InGroup(kCoupons))
        .Int("monsterKill", &R::monsterKill, 0)
        .Ints("summonStat", &R::summonStat, 0, kPoints)
        .IntRow("language", &R::language, 0, kApart);
    return f;
  }();
  return fields;
}

// A table apart from the player's: reading or writing through PlayerRecord::Fields() does not
// touch miners.
const StoredFields<MineRecord>& MineRecord::Fields() {
  // Built once like the player's table, with the same ban on making a MineRecord inside the
  // lambda.
  static const StoredFields<MineRecord> fields = [] {
    StoredFields<MineRecord> f("MineRecord");
    // Whoever changes the number of miners has to write this row as well.
    f.Int("miners", &MineRecord::miners, 0, kWrittenElsewhere);
    return f;
  }();
  return fields;
}

}  // namespace game

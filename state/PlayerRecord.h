#pragma once
// The player record: the hero's stats, currencies, tickets and their times,
// level, skill slots, flags and the undead army's per-kind progress, as every
// subsystem reads and writes them. The PlayerData component (core/record/)
// loads and saves it and forwards these names to it.
//
// The stored fields start at their table's defaults (Fields(), PlayerRecord.cpp:
// key, form, default, group, and whether the record's save writes the row or
// its writer is elsewhere). Several stats carry a small offset the displays
// subtract.
#include "platform/runtime/clock.h"
#include "state/StoredFields.h"
#include "state/UnitProgress.h"

namespace game {

struct PlayerRecord {
  PlayerRecord() { Fields().SetDefaults(*this); }

  // ---- fighting stats ----
  float dmg = 0, dmgBasic = 30, dmgRev = 0;
  float maxHp = 0, maxHpBasic = 1000, maxHpRev = 0, currentHp = 1000.1f;
  float bullet = 0, bulletBasic = 125, currentBullet = 125.1f;
  float movespeed = 0, movespeedRev = 0, movespeedBasic = 7;
  float attackspeed = 0, attackspeedRev = 0, attackspeedBasic = 1;
  float critical = 0;
  float avoid = 0, avoidBasic = 10;
  float criticalPower = 0, criticalPowerBasic = 90;
  float control = 0, controlBasic = 30, currentControl = 30.1f;
  float myth = 0;

  // ---- currencies and counters ----
  float gold = 0, gem = 0, energy = 0, energyForest = 0;  // energy: labyrinth tickets
  float energySoon = 0, elementCnt = 0, monPt = 0;         // memory fragments, -, summoning stones
  int statPt = 0, itemPt = 0, deadPoint = 0, monsterKill = 0;

  // ---- level, awakening and skill slots ----
  float PlayerLv = 0, PlayerCurrentExp = 0, PlayerLvUpExp = 0;
  int charLv = 0, totalLv = 0;
  int skill = 0, skill2 = 0, skill3 = 0, skill4 = 0, skill5 = 0, skill6 = 0, skill7 = 0;
  float level = 0, level2 = 0, level3 = 0, level4 = 0, level5 = 0, level6 = 0, level7 = 0;

  // ---- flags ----
  int language = 0;  // 0 Korean, 1 English
  int hard = 0;      // the difficulty: 1 normal, 10 hard, 40 hell, 160 nightmare
  int auto_ = 0;     // auto battle unlocked (key "auto"; `auto` is a C++ keyword)
  int auto2 = 0, auto3 = 0, axe = 0, fusionQ = 0, artiQ = 0, artiQ2 = 0;
  int magnetMode = 0, pack1 = 0, pack2 = 0, buffMode = 0, limited = 0, ad = 0;
  int adPack = 0;  // ads removed
  int CouponUsed1 = 0, CouponUsed2 = 0, CouponUsed3 = 0, CouponUsed4 = 0, CouponUsed5 = 0, CouponUsed6 = 0,
      CouponUsed7 = 0, CouponUsed8 = 0, CouponUsed9 = 0, CouponUsed10 = 0, CouponUsed11 = 0;
  bool playerDead = false;
  bool isAuto = false;  // auto raise on

  // ---- undead army ----
  SummonStatArray summonStat{};
  UnitKindArray achieveStat0{}, achieveStat1{}, achieveStat2{}, monLv{}, monGrade{};
  SummonDoneArray summonDone{};

  // ---- timers ----
  engine::DateTime energyTime;        // start of the ticket interval
  engine::DateTime energyTimeForest;  // start of the forest ticket interval
  engine::DateTime currentTime;       // the device time of the last refill step
  engine::DateTime energyTime2;       // the ad ticket timer

  // The text of the player's language.
  const char* Pick(const char* korean, const char* english) const { return language == 0 ? korean : english; }

  // The record's stored fields, in the order an older build read them. The
  // language is read apart, when the record is made (Read).
  static const StoredFields<PlayerRecord>& Fields();
  // Stores one field now (the caller flushes).
  template <class M>
  void Store(const M PlayerRecord::*field) const {
    Fields().Write(*this, field);
  }
};

// The idle mine's record: its hired miners (rewards/Miner forwards to it).
struct MineRecord {
  MineRecord() { Fields().SetDefaults(*this); }
  int miners = 0;  // hired miners (0 to 2, plus an achievement bonus)
  static const StoredFields<MineRecord>& Fields();
};

}  // namespace game

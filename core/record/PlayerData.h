#pragma once
// The player record's component: it loads the record 0.3 s after it starts
// (the state's PlayerRecord with the parts of the save the other records and
// subsystems keep, each from its own table) and `Save` writes them all and
// flushes. It shows the record on the HUD and holds its rules: experience and
// the level-up, gold and gem grants, potions, switches, the timed routines.
//
// The record's fields are State().player; this component forwards them under
// the same names, so that the components above read and write them here and
// call Save after a change.
#include <array>
#include <functional>
#include <string>

#include "core/hud/HudText.h"
#include "core/language/Texts.h"
#include "core/record/RuneLevels.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/component.h"
#include "platform/runtime/math.h"
#include "platform/runtime/name.h"
#include "platform/runtime/routine.h"
#include "platform/world/trail.h"
#include "state/GameState.h"

namespace game {

class PlayerData : public engine::Component {
 public:
  // Find-or-create: the cached one, else the first in the scene, else a new
  // object "PlayerData".
  static PlayerData& Instance();

  static void Methods(engine::MethodTable& t);

  // The text of the player's language.
  const char* Pick(const char* korean, const char* english) const { return language == 0 ? korean : english; }
  const std::string& Pick(const TextPair& text) const { return text.In(language); }

  // ---- the player record: the state's (State().player), under its names ----
  PlayerRecord& record = State().player;
  // fighting stats (several carry a small offset the displays subtract)
  float &dmg = record.dmg, &dmgBasic = record.dmgBasic, &dmgRev = record.dmgRev;
  float &maxHp = record.maxHp, &maxHpBasic = record.maxHpBasic, &maxHpRev = record.maxHpRev,
        &currentHp = record.currentHp;
  float &bullet = record.bullet, &bulletBasic = record.bulletBasic, &currentBullet = record.currentBullet;
  float &movespeed = record.movespeed, &movespeedRev = record.movespeedRev, &movespeedBasic = record.movespeedBasic;
  float &attackspeed = record.attackspeed, &attackspeedRev = record.attackspeedRev,
        &attackspeedBasic = record.attackspeedBasic;
  float &critical = record.critical;
  float &avoid = record.avoid, &avoidBasic = record.avoidBasic;
  float &criticalPower = record.criticalPower, &criticalPowerBasic = record.criticalPowerBasic;
  float &control = record.control, &controlBasic = record.controlBasic, &currentControl = record.currentControl;
  float &myth = record.myth;
  // currencies and counters
  float &gold = record.gold, &gem = record.gem, &energy = record.energy, &energyForest = record.energyForest;
  float &energySoon = record.energySoon, &elementCnt = record.elementCnt, &monPt = record.monPt;
  int &statPt = record.statPt, &itemPt = record.itemPt, &deadPoint = record.deadPoint, &monsterKill = record.monsterKill;
  // level, awakening and skill slots
  float &PlayerLv = record.PlayerLv, &PlayerCurrentExp = record.PlayerCurrentExp, &PlayerLvUpExp = record.PlayerLvUpExp;
  int &charLv = record.charLv, &totalLv = record.totalLv;
  int &skill = record.skill, &skill2 = record.skill2, &skill3 = record.skill3, &skill4 = record.skill4,
      &skill5 = record.skill5, &skill6 = record.skill6, &skill7 = record.skill7;
  float &level = record.level, &level2 = record.level2, &level3 = record.level3, &level4 = record.level4,
        &level5 = record.level5, &level6 = record.level6, &level7 = record.level7;
  // flags
  int &language = record.language;  // 0 Korean, 1 English
  int &hard = record.hard;          // 1 normal, 10 hard, 40 hell, 160 nightmare
  int &auto_ = record.auto_;        // auto battle unlocked (key "auto")
  int &auto2 = record.auto2, &auto3 = record.auto3, &axe = record.axe, &fusionQ = record.fusionQ,
      &artiQ = record.artiQ, &artiQ2 = record.artiQ2;
  int &magnetMode = record.magnetMode, &pack1 = record.pack1, &pack2 = record.pack2, &buffMode = record.buffMode,
      &limited = record.limited, &ad = record.ad;
  int &adPack = record.adPack;  // ads removed; read by the rewarded-ad service
  int &CouponUsed1 = record.CouponUsed1, &CouponUsed2 = record.CouponUsed2, &CouponUsed3 = record.CouponUsed3,
      &CouponUsed4 = record.CouponUsed4, &CouponUsed5 = record.CouponUsed5, &CouponUsed6 = record.CouponUsed6,
      &CouponUsed7 = record.CouponUsed7, &CouponUsed8 = record.CouponUsed8, &CouponUsed9 = record.CouponUsed9,
      &CouponUsed10 = record.CouponUsed10, &CouponUsed11 = record.CouponUsed11;
  bool &playerDead = record.playerDead;
  bool &isAuto = record.isAuto;
  // undead army
  SummonStatArray &summonStat = record.summonStat;
  UnitKindArray &achieveStat0 = record.achieveStat0, &achieveStat1 = record.achieveStat1,
                &achieveStat2 = record.achieveStat2, &monLv = record.monLv, &monGrade = record.monGrade;
  SummonDoneArray &summonDone = record.summonDone;
  // timers
  engine::DateTime &energyTime = record.energyTime;
  engine::DateTime &energyTimeForest = record.energyTimeForest;
  engine::DateTime &currentTime = record.currentTime;
  engine::DateTime &energyTime2 = record.energyTime2;  // the ad ticket timer, read by the rewarded-ad service

  // Stores one of the record's fields now, in its stored form (the caller
  // saves or flushes).
  template <class M>
  void Store(M PlayerRecord::*field) const {
    record.Store(field);
  }

  // The values the HUD last showed.
  float oldgold = 0, oldgem = 0, oldenergy = 0, oldenergyForest = 0;

  // ---- what the record shows (scene links; any may be unset) ----
  HudText showDif;   // difficulty caption
  HudText totalTxt;  // equipment score (totalLv x 2.5)
  // Currency texts of the HUD and their countdowns.
  HudText ShowGold, ShowGem, ShowEnergy, ShowEnergyForest;
  HudText energyTxt;        // minutes to the next ticket, or "MAX"
  HudText energyTxtForest;  // time to the next forest ticket
  HudText PlayerLvTxt;
  HudText soonTxt;  // memory fragments
  // The level-up panel and its three lines.
  engine::Ref<engine::GameObject> levelUp;
  HudText levGem, levGold, levEnergy;
  // The hero, whose position is the player's position.
  engine::Ref<engine::GameObject> Player;
  // Offer buttons hidden once their package is owned.
  engine::Ref<engine::GameObject> buffBuy, buffBuy1, limitedBuy, limitedBuy1, adBuy, adBuy1;
  engine::Ref<engine::GameObject> equip;
  engine::Ref<engine::GameObject> req1;
  engine::Ref<engine::GameObject> req2;
  engine::Ref<engine::GameObject> autoAlarm;
  engine::Ref<engine::GameObject> ShieldChar;
  engine::Ref<engine::GameObject> HelmetChar;
  std::array<engine::Ref<engine::GameObject>, 6> charEff;
  // Equipment slot objects by hub cell: weapon, armour, shoes, glove, helmet,
  // trousers, ring, necklace.
  std::array<engine::Ref<engine::GameObject>, 8> gearSlots;
  // The hero's trails, on or off with their start colour.
  struct Trail {
    bool on = false;
    engine::Color startColor{1, 1, 1, 1};
    // The ribbon drawn behind the hero (set by the items' trails part).
    engine::Ref<engine::Trail> effect;
    // On or off in a colour, and the ribbon with it.
    void Show(bool shown, engine::Color colour) {
      on = shown;
      startColor = colour;
      Mirror();
    }
    void Hide() {
      on = false;
      Mirror();
    }
    void Mirror() {
      if (engine::Trail* t = effect.get()) {
        t->color = startColor;
        t->SetEnabled(on);
      }
    }
  };
  Trail body, left, boots, head, pants;

  // ---- services the record works with (set by their owners when they start) ----
  std::function<RuneLevels()> runeLevels;       // the rune manager's state
  std::function<void()> elementReset;           // targeting re-reads the spirit digits
  std::function<void(float)> changeAgentSpeed;  // hero agent speed += amount

  // Reads the whole record from the store, then repairs it: the artifacts,
  // the player record, the mine, the bag and the spirit storage (their saved
  // parts), the labyrinth records, then the worn gear, each from its table.
  void Load();
  // Writes them all and flushes; refused with a toast while the store is not
  // loaded, and refused (with a warning) until Load has run: the authored
  // values of the first 0.3 s would overwrite the stored record.
  void Save();

  // ---- progression and currencies ----
  // Experience per level below level 5, and from there on.
  static constexpr float kExpEarly = 7, kExpLater = 40;
  // The ticket cap of the refill and of the level-up.
  static constexpr float kTicketCap = 8;
  // Gold above this marks achievement 24.
  static constexpr float kGoldAchievement = 99999;
  // What a revive on the death screen costs.
  static constexpr float kReviveGold = 1000;

  // Adds experience; at most one level per call, which starts the level-up
  // routine. Saves nothing.
  void PlayerExpCalc(float exp);
  // Grants (or, negative, spends) gold and gems with the gain mark and its
  // sound, then saves. Neither checks the balance: a spender checks first.
  void GoldGet(float amount);
  void GemGet(int amount);
  void Gem50(int amount) { GemGet(amount); }
  // 40 gems for 4000 gold, when at least 40 gems are owned.
  void Gold50();
  // Drink an HP or a mana potion (items 2 and 3 of the item database).
  void HpPotion();
  void MpPotion();
  // Switches auto raise on or off, once it is unlocked.
  void Auto();
  void BuffMode();
  // The item magnet on; reached by the name "Item" (`Item` is the item
  // record's type here).
  void MagnetItem();
  // One labyrinth ticket and one forest ticket more (a tester's control).
  void Tester();
  // Saves, then quits the app.
  void Quit();
  // Hide the gem and the gold gain marks.
  void getOff();
  void getOffGold();

  // The level-up routine, the HUD routine with the death check, the offers
  // routine and the refill routine.
  engine::Routine PlayerLevelUp();
  engine::Routine Show();
  engine::Routine limitedBuyOff();
  engine::Routine Refill();
  // One tick of the refill routine: tickets, forest tickets, mana.
  void RefillTick();

  // The rune shares in the stats right now.
  float DmgRuneShare() const;
  float MoveRuneShare() const;
  float CriticalRuneShare() const;
  // How the shares went into dmg, movespeed and criticalPower (at the load or
  // at the rune's start), so that saves and the rune's end take out exactly that.
  RuneShareIn dmgRune, moveRune, criticalRune;

  // Whether `language` holds the stored choice yet: it is read when the record
  // is made, which inside the world's build comes after the other parts.
  bool languageRead() const { return languageRead_; }

 protected:
  void OnCreate() override;
  void Start() override;
  void OnAppQuit() override;

 private:
  bool languageRead_ = false;
  // Starts a sequence of the story director by name.
  void StartStory(engine::Name sequence);
  void RunLoadRepairs();
  void RepairMoveSpeed();

  bool loaded_ = false;
  engine::WaitSeconds Delay50{0.5f};
  engine::WaitSeconds Delay5000{5.0f};
};

}  // namespace game

#pragma once
// The player's persistent state: the hero's stats, currencies, tickets,
// level, skill slots, flags and the undead army's per-kind progress. Loads
// itself 0.3 s after it starts; `Save` writes everything it owns and flushes.
//
// Other components read and write the public fields directly and call Save
// after a change.
#include <array>
#include <functional>
#include <string>

#include "state/UnitProgress.h"
#include "core/hud/HudText.h"
#include "core/language/Texts.h"
#include "core/record/RuneLevels.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/component.h"
#include "platform/runtime/math.h"
#include "platform/runtime/name.h"
#include "platform/runtime/routine.h"

namespace game {

struct Item;
struct Element;
class ItemDatabase;
class Inventory;
class EquipData;
class FusionData;
class ElementInventory;
class ElementDatabase;

class PlayerData : public engine::Component {
 public:
  // Find-or-create: the cached one, else the first in the scene, else a new
  // object "PlayerData".
  static PlayerData& Instance();

  static void Methods(engine::MethodTable& t);

  // The text of the player's language.
  const char* Pick(const char* korean, const char* english) const { return language == 0 ? korean : english; }
  const std::string& Pick(const TextPair& text) const { return text.In(language); }

  // ---- fighting stats (several carry a small offset the displays subtract) ----
  float dmg = 30.1f, dmgBasic = 30, dmgRev = 0.1f;
  float maxHp = 1000.1f, maxHpBasic = 1000, maxHpRev = 0.1f, currentHp = 1000.1f;
  float bullet = 125.1f, bulletBasic = 125, currentBullet = 125.1f;
  float movespeed = 7.1f, movespeedRev = 0.1f, movespeedBasic = 7;
  float attackspeed = 1.01f, attackspeedRev = 0.1f, attackspeedBasic = 1;
  float critical = 10.1f;
  float avoid = 10.1f, avoidBasic = 10;
  float criticalPower = 90.1f, criticalPowerBasic = 90;
  float control = 30.1f, controlBasic = 30, currentControl = 30.1f;
  float myth = 0;

  // ---- currencies and counters ----
  float gold = 1000.2f, gem = 30.3f, energy = 20.1f, energyForest = 1.1f;
  float energySoon = 0, elementCnt = 0, monPt = 0;
  int statPt = 0, itemPt = 0, deadPoint = 0, monsterKill = 0;
  float oldgold = 0, oldgem = 0, oldenergy = 0, oldenergyForest = 0;

  // ---- level, awakening and skill slots ----
  float PlayerLv = 0, PlayerCurrentExp = 0, PlayerLvUpExp = 15;
  int charLv = 0, totalLv = 0;
  int skill = 0, skill2 = 0, skill3 = 0, skill4 = 0, skill5 = 0, skill6 = 0, skill7 = 0;
  float level = 0, level2 = 0, level3 = 0, level4 = 0, level5 = 0, level6 = 0, level7 = 0;

  // ---- flags ----
  int language = 0;  // 0 Korean, 1 English
  int hard = 1;      // 1 normal, 10 hard, 40 hell, 160 nightmare
  int auto_ = 0;     // auto battle unlocked (key "auto"; `auto` is a C++ keyword)
  int auto2 = 0, auto3 = 0, axe = 0, fusionQ = 0, artiQ = 0, artiQ2 = 0;
  int magnetMode = 0, pack1 = 0, pack2 = 0, buffMode = 0, limited = 0, ad = 0;
  int adPack = 0;  // ads removed; read by the rewarded-ad service
  int CouponUsed1 = 0, CouponUsed2 = 0, CouponUsed3 = 0, CouponUsed4 = 0, CouponUsed5 = 0, CouponUsed6 = 0,
      CouponUsed7 = 0, CouponUsed8 = 0, CouponUsed9 = 0, CouponUsed10 = 0, CouponUsed11 = 0;
  bool playerDead = false;
  bool isAuto = false;

  // ---- undead army ----
  SummonStatArray summonStat{};
  UnitKindArray achieveStat0{}, achieveStat1{}, achieveStat2{}, monLv{}, monGrade{};
  SummonDoneArray summonDone{};

  // ---- timers ----
  engine::DateTime energyTime;
  engine::DateTime energyTimeForest;
  engine::DateTime currentTime;
  engine::DateTime energyTime2;  // the ad ticket timer, read by the rewarded-ad service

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
  };
  Trail body, left, boots, head, pants;

  // ---- services the record works with (set by their owners when they start) ----
  std::function<RuneLevels()> runeLevels;            // the rune manager's state
  std::function<void(int cell, Item*)> showEquipCell;  // hub cell takes the item and redraws
  std::function<void()> redrawFusionSlots;           // hub synthesis cells
  std::function<void()> elementReset;                // targeting re-reads the spirit digits
  std::function<void(float)> changeAgentSpeed;       // hero agent speed += amount

  // Reads the whole record from the store, then repairs it.
  void Load();
  // Writes everything the record owns and flushes; refused with a toast while
  // the store is not loaded, and refused (with a warning) until Load has run:
  // the authored values of the first 0.3 s would overwrite the stored record.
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

  // Gear equip rules: add or take away the item's bonuses at its current
  // enhancement level, its skill options and its equipment points.
  void EquipItem(Item* item);
  void DeEquipItem(Item* item);

  // Spirit equip rules: pack the spirit's code and level as digit slot-1 of
  // skill7 and level7, and add its myth value.
  void EquipElement(Element* spirit, int slot);
  void DeEquipElement(Element* spirit, int slot);

  // The rune shares in the stats right now.
  float DmgRuneShare() const;
  float MoveRuneShare() const;
  float CriticalRuneShare() const;
  // How the shares went into dmg, movespeed and criticalPower (at the load or
  // at the rune's start), so that saves and the rune's end take out exactly that.
  RuneShareIn dmgRune, moveRune, criticalRune;

 protected:
  void OnCreate() override;
  void Start() override;
  void OnAppQuit() override;

 private:
  // Starts a sequence of the story director by name.
  void StartStory(engine::Name sequence);
  void LoadLists();
  void LoadEquipped();
  void RunLoadRepairs();
  void RepairMoveSpeed();
  void ShowGearCell(Item* item);
  void AddGearStats(const Item& item, float sign);
  Trail* TrailOf(const Item& item);
  std::array<int*, 11> Coupons();

  ItemDatabase* itemDatabase_ = nullptr;
  Inventory* inventory_ = nullptr;
  EquipData* equipData_ = nullptr;
  FusionData* fusionData_ = nullptr;
  ElementInventory* elementInventory_ = nullptr;
  ElementDatabase* elementDatabase_ = nullptr;
  bool loaded_ = false;
  engine::WaitSeconds Delay50{0.5f};
  engine::WaitSeconds Delay5000{5.0f};
};

}  // namespace game

#include "campaign/story/Mission.h"

#include <cmath>
#include <string>

#include "core/record/PlayerData.h"
#include "platform/runtime/format.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/text.h"

namespace game {

namespace {

constexpr const char* kGoals =
    "<NPC> <color=magenta>Essential item</color>을 방문하여 아이템을 제작하세요. \n"
    "<color=magenta>Mine</color>을 방문하여 광물을 획득하십시오. \n"
    "<NPC> <color=magenta>Accessary</color>를 방문하여 아이템을 제작하세요. \n"
    "<color=magenta>Training center</color>를 방문하십시오. \n"
    "4구역에 도달하여 첫번째 <color=magenta>동체시력개조의 부품</color>을 찾으십시오. \n"
    "5구역에 도달하여 <color=magenta>터렛</color>을 활성화 시키십시오. \n"
    "10구역의 변이좀비를 처치하고 <color=magenta>A급 아이템</color>을 획득하십시오. \n"
    "15구역에 도달하여 <color=magenta>2단계 스킬</color>을 개방하십시오. \n"
    "20구역의 변이좀비를 처치하고 <color=magenta>상급아이템제작</color>을 개방하십시오. \n"
    "25구역에 도달하여 <color=magenta>지원로봇</color>을 활성화하십시오. \n"
    "30구역의 변이좀비를 처치하고 <color=magenta>강화권</color>을 확보하십시오. \n"
    "35구역에 도달하여 <color=magenta>3단계 스킬</color>을 개방하십시오. \n"
    "40구역의 가장 강력한 변이좀비를 처치하고 그것으로부터 <color=magenta>S급 아이템</color>를 획득하십시오.\n"
    "50구역의 변이좀비들을 처치하십시오. \n"
    "55구역에 도달하여 <color=magenta>4단계 스킬</color>을 개방하십시오. \n"
    "60구역의 변이좀비를 처치하고 <color=magenta>동체시력개조</color>를 완성하십시오. \n"
    "70구역의 변이좀비를 처치하고 <color=magenta>최상급아이템제작</color>을 개방하십시오. \n"
    "80구역의 변이좀비들을 처치하고 그것으로부터 <color=magenta>SSS급 아이템</color>을 획득하십시오.";

constexpr const char* kGoalsEng =
    "Visit <NPC> <color=magenta>Essential item</color> to craft an item.\n"
    "Visit <color=magenta>Mine</color> to obtain minerals.\n"
    "Visit <NPC> <color=magenta>Accessary</color> to craft an item.\n"
    "Visit <color=magenta>Training center</color>.\n"
    "Reach area 4 and find the first <color=magenta>eye reinforcemnet.</color>.\n"
    "Reach area 5 and activate the <color=magenta>turret</color>.\n"
    "Defeat the mutated zombies in Area 10 and get <color=magenta>A-grade item</color>. \n"
    "Reach Area 15 and unlock <color=magenta>Level 2 skill</color>.\n"
    "Defeat the mutated zombies in Area 20 and unlock <color=magenta>Advanced Item Crafting</color>.\n"
    "Reach Area 25 and activate <color=magenta>Support Robot</color>.\n"
    "Defeat the mutated zombies in Area 30 and secure the <color=magenta>Enhancement Coupon</color>.\n"
    "Reach Area 35 and unlock <color=magenta>Level 3 skill</color>.\n"
    "Defeat the most powerful mutated zombie in Area 40.\n"
    "and get  <color=magenta>S-grade item from it. </color>\n"
    "Defeat the mutated zombies in Area 50.\n"
    "Reach Area 55 and unlock <color=magenta>Level 4 skill</color>.\n"
    "Defeat the mutated zombies in Area 60 and proceed with <color=magenta>eye reinforcemnt</color>. \n"
    "Defeat the mutated zombies in Area 70 and unlock <color=magenta>Crafting top-notch items</color>.\n"
    "Defeat the mutated zombies in Area 80 <color=magenta>and get SSS-grade item</color> from it.";

}  // namespace

std::string Mission::LevelLine(float level, int language) {
  const int next = (static_cast<int>(std::trunc(level / 3)) + 1) * 3;
  return std::string(language == 0 ? "<color=yellow>플레이어 레벨. " : "<color=yellow>Player Lv. ") +
         engine::Format::Float(level) + "/" + std::to_string(next) + "</color>";
}

void Mission::OnEnable() {
  const PlayerData& record = PlayerData::Instance();
  if (engine::Text* goals = MainMission.get()) goals->SetText(record.language == 0 ? kGoals : kGoalsEng);
  engine::Text* level = LvMission.get();
  if (level != nullptr && level->gameObject().activeInHierarchy())
    level->SetText(LevelLine(record.PlayerLv, record.language));
}

}  // namespace game

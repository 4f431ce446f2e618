/*
 * Fills the panel's two texts from the player's record whenever the component is enabled; either
 * text may be unset.
 */
#include "campaign/story/Mission.h"

#include <cmath>
#include <string>

#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "platform/runtime/format.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/text.h"

namespace game {

std::string Mission::LevelLine(float level, int language) {
  // Level 7 gives 7 / 3 = 2.33, cut to 2, plus 1 is 3, times 3 is 9. A level that is itself a
  // multiple moves on: 9 gives 12.
  const int next = (static_cast<int>(std::trunc(level / 3)) + 1) * 3;
  return "mission.level.head"_text.In(language) +
         engine::Format::Shown(level) + "/" + std::to_string(next) + "</color>";
}

void Mission::OnEnable() {
  const PlayerData& record = PlayerData::Instance();
  if (engine::Text* goals = MainMission.get()) goals->SetText(record.Pick("mission.goals"_text));
  engine::Text* level = LvMission.get();
  if (level != nullptr && level->gameObject().activeInHierarchy())
    level->SetText(LevelLine(record.PlayerLv, record.language));
}

}  // namespace game

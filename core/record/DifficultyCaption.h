#pragma once
// The difficulty caption of the HUD (`PlayerData.showDif`) for each
// difficulty: the one table the record's load, the difficulty panel and the
// difficulty modes all read.
namespace game {

// Korean for language 0, else English; "" for normal (1); nullptr for a
// value that has no caption (the caption is then left as it is).
const char* DifficultyCaption(int hard, int language);

}  // namespace game

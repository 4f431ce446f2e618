#pragma once
// The language texts are shown in: the player record's while one exists,
// else the stored setting (the title, the loader). 0 Korean, 1 English.
namespace game {

int DisplayLanguage();

}  // namespace game

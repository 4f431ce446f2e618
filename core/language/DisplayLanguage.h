#pragma once
// The language texts are shown in: the player record's while one exists,
// else the stored setting (the title, the loader), or on a first start, with
// nothing stored, the device's language. 0 Korean, 1 English.
namespace game {

int DisplayLanguage();

}  // namespace game

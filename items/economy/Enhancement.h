#pragma once
// Gear enhancement: enhancement stones raise an item's level by one, or by as
// many levels as the stones and the level cap allow. The level lives on the
// database entry, so every unit of the item, in the bag and worn, shares it.
//
// A worn item grows the hero's stats at once (through the worn list's record
// of what it applied, so taking it off removes exactly that), and the player
// record is saved after every enhancement: the stored level and the stored
// stats never disagree.
namespace game {

struct Item;

class Enhancement {
 public:
  // The most an item can be enhanced to: 200, and 50 more per transcendence
  // grade.
  static int Cap(const Item& item);
  // Levels an "enhance all" would add with `stones` (0 when none).
  static int LevelsFor(const Item& item, int stones);
  // The level at which achievement 22 is reached.
  static constexpr int kAchievementLevel = 30;
  // The collection book records every 50 levels, up to 200.
  static constexpr int kBookStep = 50, kBookMarks = 4;

  enum class Outcome { Raised, TooFewStones, AtCap };
  // Enhances `item` (a database entry) by one level, or, with `all`, by
  // LevelsFor levels: stones spent, the level raised, the hero's stats grown
  // when the item is worn, achievement 22 from level 30 on, the book's level
  // marks, and the player record saved. Nothing changes unless Raised.
  static Outcome Raise(Item& item, bool all);
};

}  // namespace game

// The authored unit table and the enemy template's layout checks.
#include <gtest/gtest.h>

#include <string>

#include "enemies/EnemyTemplate.h"
#include "enemies/units/UnitTable.h"
#include "platform/runtime/engine.h"

namespace game {
namespace {

// Checks that the shipped unit table is complete and in order, that broken tables are refused with
// a message naming the place, and that an enemy template lacking a child is reported. The table
// tests feed text through DataTable::Parse into UnitTable::Build, with Table supplying valid
// filler rows so that only the row under test can fail.
TEST(UnitTableTest, ShippedTableHoldsAllKindsInAreaOrder) {
  const std::vector<UnitKind>& kinds = UnitTable::Shipped();
  ASSERT_EQ(kinds.size(), 45u);
  for (int k = 0; k < 45; ++k) {
    const UnitKind& unit = kinds[static_cast<size_t>(k)];
    EXPECT_EQ(unit.kind, k);
    EXPECT_GT(unit.moveSpeed, 0);
    EXPECT_GT(unit.attackCoolTime, 0);
    // A boss area's own kind is a boss-tier class.
    if (k % 5 == 4) {
      // Areas come in fives and the last of each is the boss area: kinds 4, 9 and so on up to 44.
      EXPECT_TRUE(IsBossTier(unit.enemyClass)) << k;
    }
  }
  EXPECT_EQ(UnitTable::Of(0).enemyClass, EnemyClass::EnemyDuck);
  EXPECT_EQ(UnitTable::Of(1).enemyClass, EnemyClass::EnemyMage);
  EXPECT_THROW(UnitTable::Of(45), std::out_of_range);
  EXPECT_THROW(UnitTable::Of(-1), std::out_of_range);
}

std::string Table(const std::string& rows, int count = 45) {
  std::string text = "kind\tclass\tmoveSpeed\tattackCoolTime\tmonNum\ttwin\n" + rows;
  for (int k = 1; k < count; ++k) text += std::to_string(k) + "\tEnemyDuck\t3.5\t2\t0\tRevivedZombie\n";
  return text;
}

TEST(UnitTableTest, BrokenRowsAreNamedByFileAndLine) {
  struct Case {
    const char* row;
    const char* message;
  };
  // Each row breaks one rule. The first puts kind 1 where kind 0 belongs, since a kind must equal
  // its position; "nan" is refused although number parsers commonly accept it.
  const Case cases[] = {
      {"1\tEnemyDuck\t3.5\t2\t0\tRevivedZombie\n", "units.tsv:2: kind must be 0"},
      {"0\tEnemyGhost\t3.5\t2\t0\tRevivedZombie\n", "units.tsv:2: column 'class': 'EnemyGhost' is not an enemy class"},
      {"0\tEnemyBeginner\t3.5\t2\t0\tRevivedZombie\n", "units.tsv:2: the tutorial enemy"},
      {"0\tEnemyDuck\tfast\t2\t0\tRevivedZombie\n", "units.tsv:2: column 'moveSpeed': 'fast' is not a positive number"},
      {"0\tEnemyDuck\t3.5\t0\t0\tRevivedZombie\n", "units.tsv:2: column 'attackCoolTime': '0' is not a positive number"},
      {"0\tEnemyDuck\t3.5\tnan\t0\tRevivedZombie\n", "units.tsv:2: column 'attackCoolTime': 'nan' is not a positive number"},
      {"0\tEnemyDuck\t3.5\t2\t-1\tRevivedZombie\n", "units.tsv:2: column 'monNum': '-1' is below 0"},
      {"0\tEnemyDuck\t3.5\t2\t0\tZombie\n", "units.tsv:2: column 'twin': 'Zombie' is not one of RevivedZombie, "},
  };
  for (const Case& c : cases) {
    try {
      UnitTable::Build(DataTable::Parse(Table(c.row), "units.tsv"));
      ADD_FAILURE() << c.row;
    } catch (const DataTableError& e) {
      // rfind from position 0 returns 0 only for a prefix, so a message may go on, as the list of
      // twin names does.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
  try {
    // A count of 44 yields kinds 0 to 43, each row valid, so only the total is wrong.
    UnitTable::Build(DataTable::Parse(Table("0\tEnemyDuck\t3.5\t2\t0\tRevivedZombie\n", 44), "units.tsv"));
    ADD_FAILURE();
  } catch (const DataTableError& e) {
    EXPECT_NE(std::string(e.what()).find("44 unit kinds, not 45"), std::string::npos) << e.what();
  }
}

TEST(EnemyTemplateTest, MissingChildIsNamedAtCheckAndAnsweredAsNothingLater) {
  engine::Engine engine;
  engine::GameObject& root = engine.CreateTemplate("Duck");
  engine.CreateObject("Twin", &root);
  engine.CreateObject("Body", &root);
  try {
    EnemyTemplate::Check(root);
    ADD_FAILURE();
  } catch (const EnemyTemplateError& e) {
    // Children are found by position: Twin is 0, Body is 1, and index 2 is missing among the 2
    // present.
    EXPECT_STREQ(e.what(), "Duck: no raise effect (child 2 of 2)");
  }
  EXPECT_EQ(EnemyTemplate::RaiseEffect(root), nullptr);
  ASSERT_NE(EnemyTemplate::Body(root), nullptr);
  EXPECT_EQ(EnemyTemplate::Body(root)->name(), "Body");
  // Created third, this child lands at index 2 and completes the layout.
  engine.CreateObject("RaiseEffect", &root);
  EXPECT_NO_THROW(EnemyTemplate::Check(root));
  EXPECT_EQ(EnemyTemplate::RoomOf(*EnemyTemplate::Body(root)), nullptr);
}

}  // namespace
}  // namespace game

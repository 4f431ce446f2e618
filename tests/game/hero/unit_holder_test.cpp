// The raised units' holder follows the hero wherever the tag search finds
// him: under another parent, switched off, gone and made anew, in another
// engine.
#include <gtest/gtest.h>

#include "hero/UnitHolder.h"
#include "platform/runtime/engine.h"

namespace game::testing {
namespace {

engine::GameObject& Set(engine::Engine& e, const char* name, const char* holder) {
  engine::GameObject& set = e.CreateObject(name);
  e.CreateObject("Slot0", &set);
  e.CreateObject(holder, &set);
  return set;
}

engine::GameObject& MakeHero(engine::Engine& e) {
  engine::GameObject& hero = e.CreateObject("Player");
  hero.SetTag("Player");
  return hero;
}

TEST(UnitHolderTest, FollowsTheHeroTheTagSearchFinds) {
  engine::Engine e;
  EXPECT_EQ(UnitHolder(), nullptr);
  engine::GameObject& hero = MakeHero(e);
  engine::GameObject* summon = EnsureUnitHolder(e);
  ASSERT_NE(summon, nullptr);
  EXPECT_EQ(summon->name(), "Summon");
  EXPECT_EQ(UnitHolder(), summon);

  engine::GameObject& other = Set(e, "Other", "OtherHolder");
  hero.transform.SetParent(&other.transform);
  hero.transform.SetSiblingIndex(0);
  EXPECT_EQ(UnitHolder(), other.children()[1]);
  hero.SetActive(false);  // not found by his tag: the holder by its name
  EXPECT_EQ(UnitHolder(), summon);
  hero.SetActive(true);
  EXPECT_EQ(UnitHolder(), other.children()[1]);
  hero.SetTag("Untagged");
  EXPECT_EQ(UnitHolder(), summon);
  hero.SetTag("Player");

  e.Destroy(&hero);
  e.Step(1.0f / 60.0f);
  engine::GameObject& third = Set(e, "Third", "ThirdHolder");
  engine::GameObject& next = MakeHero(e);
  next.transform.SetParent(&third.transform);
  next.transform.SetSiblingIndex(0);
  EXPECT_EQ(UnitHolder(), third.children()[1]);

  engine::Engine fresh;  // another world: its own hero
  engine::GameObject& freshHero = MakeHero(fresh);
  engine::GameObject* freshHolder = EnsureUnitHolder(fresh);
  ASSERT_NE(freshHolder, nullptr);
  EXPECT_EQ(UnitHolder(), freshHolder);
  EXPECT_EQ(freshHolder->parent(), freshHero.parent());
}

}  // namespace
}  // namespace game::testing

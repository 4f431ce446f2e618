// The one table of what every artifact does, against the contract the
// subsystems read it by (each effect with the artifacts that hold it), the
// authored table that names every artifact's effect, and the readers: no game
// code reads the levels of a grade's list but through the table, each effect
// is read by the subsystem that acts on it, and the readers in the running
// world move with exactly the artifacts that hold their effect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "army/units/Command.h"
#include "artifacts/ArtifactTable.h"
#include "campaign/run/StageMgr.h"
#include "core/record/PlayerData.h"
#include "hero/PlayerTargeting.h"
#include "state/ArtifactEffects.h"
#include "state/GameState.h"
#include "game/campaign/campaign_fixture.h"

namespace game::testing {
namespace {

using E = ArtifactEffect;

struct Holders {
  E effect;
  std::vector<ArtifactSlot> slots;
};

// Written out by hand from the collection's contract, effect by effect: the
// artifacts every reader sums.
const std::vector<Holders>& Contract() {
  static const std::vector<Holders> table = {
      {E::kSkillSlot2, {{1, 0}, {3, 0}, {4, 0}}},
      {E::kSkillSlot3, {{1, 1}, {3, 1}, {4, 1}}},
      {E::kSkillSlot4, {{1, 2}, {3, 2}, {4, 2}}},
      {E::kSkillSlot5, {{2, 0}, {3, 3}, {5, 0}}},
      {E::kSkillSlot6, {{2, 1}, {3, 4}, {5, 1}}},
      {E::kHitPoints, {{1, 3}, {3, 5}, {4, 3}}},
      {E::kMana, {{1, 4}, {3, 6}, {4, 4}}},
      {E::kAttack, {{1, 5}, {3, 7}, {4, 5}}},
      {E::kEvasion, {{1, 6}, {4, 6}, {5, 4}}},
      {E::kCriticalChance, {{2, 2}, {3, 8}, {5, 2}}},
      {E::kCriticalDamage, {{2, 3}, {3, 9}, {5, 3}}},
      {E::kCommand, {{1, 7}, {3, 10}, {4, 7}}},
      {E::kSetHitPoints, {{1, 18}, {4, 18}, {5, 23}}},
      {E::kSetMana, {{1, 19}, {4, 19}, {5, 24}}},
      {E::kSetAttack, {{1, 20}, {4, 20}, {5, 25}}},
      {E::kSetCriticalChance, {{1, 21}, {4, 21}, {5, 26}}},
      {E::kSetCriticalDamage, {{1, 22}, {4, 22}, {5, 27}}},
      {E::kSetCommand, {{1, 23}, {4, 23}, {5, 28}}},
      {E::kAllyHitPoints, {{1, 8}, {3, 11}, {4, 8}}},
      {E::kRaisingCost, {{1, 9}, {4, 9}, {5, 6}}},
      {E::kAllyAttackSpeed, {{1, 10}, {4, 10}, {5, 7}}},
      {E::kAllyMoveSpeed, {{1, 11}, {4, 11}, {5, 8}}},
      {E::kRunGold, {{1, 12}, {3, 14}, {4, 12}}},
      {E::kTicketCountdown, {{1, 13}, {3, 17}, {4, 13}}},
      {E::kReincarnationBonus, {{1, 14}, {4, 14}, {5, 18}}},
      {E::kRuneFragments, {{1, 15}, {4, 15}, {5, 20}}},
      {E::kLargeEnemies, {{1, 16}, {4, 16}, {5, 21}}},
      {E::kOtherEnemies, {{1, 17}, {4, 17}, {5, 22}}},
      {E::kSpiritProc, {{1, 24}, {4, 24}, {5, 31}}},
      {E::kAllyDamage, {{2, 4}, {3, 12}, {5, 5}}},
      {E::kGradeClock, {{2, 5}, {3, 13}, {5, 9}}},
      {E::kItemDrop, {{2, 6}, {3, 15}, {5, 10}}},
      {E::kReincarnationCooldown, {{2, 7}, {3, 16}, {5, 11}}},
      {E::kSkillOption1, {{2, 8}, {3, 18}, {5, 12}}},
      {E::kSkillOption2, {{2, 9}, {3, 19}, {5, 13}}},
      {E::kSkillOption3, {{2, 10}, {3, 20}, {5, 14}}},
      {E::kSkillOption4, {{2, 11}, {3, 21}, {5, 15}}},
      {E::kStun, {{2, 12}, {3, 22}, {5, 16}}},
      {E::kCardReroll, {{2, 13}, {3, 23}, {5, 17}}},
      {E::kDoubleStrike, {{2, 14}, {3, 24}, {5, 19}}},
      {E::kFragmentSaving, {{2, 15}, {3, 25}}},
      {E::kForestEmblems, {{2, 17}, {3, 27}, {5, 32}}},
      {E::kNone, {{2, 16}, {3, 26}, {5, 29}, {5, 30}}},
  };
  return table;
}

std::string Slots(std::span<const ArtifactSlot> slots) {
  std::string s;
  for (const ArtifactSlot& a : slots) s += std::to_string(a.grade) + ":" + std::to_string(a.index) + " ";
  return s;
}

TEST(ArtifactEffectsTest, EveryEffectIsHeldWhereTheSubsystemsReadItAndEveryArtifactHoldsOne) {
  ASSERT_EQ(Contract().size(), static_cast<size_t>(kArtifactEffects));
  int artifacts = 0;
  for (const Holders& h : Contract()) {
    std::span<const ArtifactSlot> held = ArtifactHolders(h.effect);
    EXPECT_EQ(Slots(held), Slots(h.slots)) << ArtifactEffectName(h.effect);
    EXPECT_EQ(ArtifactEffectNamed(ArtifactEffectName(h.effect)), h.effect);
    artifacts += static_cast<int>(held.size());
  }
  EXPECT_EQ(artifacts, 129);
  const int sizes[] = {25, 18, 28, 25, 33};
  for (int g = 1; g <= 5; ++g) {
    EXPECT_EQ(ArtifactsOfGrade(g), sizes[g - 1]);
    EXPECT_FALSE(ArtifactEffectAt(g, sizes[g - 1]));
  }
  // Grade 4 is grade 1 index by index.
  for (int i = 0; i < 25; ++i) EXPECT_EQ(ArtifactEffectAt(4, i), ArtifactEffectAt(1, i)) << i;
}

TEST(ArtifactEffectsTest, ASumCountsOnlyTheHoldersAndTheOneGradeReadOnlyItsOwn) {
  ArtifactRecord r;
  for (int g = 1; g <= 5; ++g) {
    for (int& level : r.Grade(g)) level = 7;  // every artifact that does not hold it
  }
  for (const ArtifactSlot& s : ArtifactHolders(E::kRunGold)) r.Grade(s.grade)[static_cast<size_t>(s.index)] = 0;
  EXPECT_EQ(ArtifactLevels(r, E::kRunGold), 0);
  r.artifact1[12] = 3;
  r.artifact3[14] = 2;
  r.artifact4[12] = 1;
  EXPECT_EQ(ArtifactLevels(r, E::kRunGold), 6);
  EXPECT_EQ(ArtifactLevelIn(r, E::kRunGold, 3), 2);
  EXPECT_EQ(ArtifactLevelIn(r, E::kRunGold, 5), 0);  // grade 5 holds none of it
  // A list shorter than the grade (a record made by hand) reads 0 past its end.
  r.artifact5.clear();
  EXPECT_EQ(ArtifactLevels(r, E::kSpiritProc), 14);
}

// The game's sources outside the state layer and the collection read a bonus
// through ArtifactLevels: a level read from a grade's list by hand could read
// another index than the table's holders, and no test of the table would see it.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

bool IsGradeDigit(char c) { return c >= '1' && c <= '5'; }

// ".artifact3" / "->artifact3" as a whole word, or "Grade(3)[" with any spaces.
bool ReadsAGradeByHand(std::string_view line) {
  for (size_t at = line.find("artifact"); at != std::string_view::npos; at = line.find("artifact", at + 1)) {
    const bool member = (at >= 1 && line[at - 1] == '.') || (at >= 2 && line.substr(at - 2, 2) == "->");
    const size_t digit = at + 8;
    if (member && digit < line.size() && IsGradeDigit(line[digit]) &&
        (digit + 1 == line.size() || !IsWordChar(line[digit + 1]))) {
      return true;
    }
  }
  for (size_t at = line.find("Grade("); at != std::string_view::npos; at = line.find("Grade(", at + 1)) {
    if (at > 0 && IsWordChar(line[at - 1])) continue;
    size_t i = at + 6;
    auto skipSpaces = [&] { while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i; };
    skipSpaces();
    if (i >= line.size() || !IsGradeDigit(line[i])) continue;
    ++i;
    skipSpaces();
    if (i >= line.size() || line[i] != ')') continue;
    ++i;
    skipSpaces();
    if (i < line.size() && line[i] == '[') return true;
  }
  return false;
}

TEST(ArtifactEffectsTest, TheByHandScanFindsWhatItLooksFor) {
  EXPECT_TRUE(ReadsAGradeByHand("x = rec.artifact3[i];"));
  EXPECT_TRUE(ReadsAGradeByHand("p->artifact1"));
  EXPECT_TRUE(ReadsAGradeByHand("Grade( 2 ) [4]"));
  EXPECT_FALSE(ReadsAGradeByHand("artifact3[i]"));
  EXPECT_FALSE(ReadsAGradeByHand("rec.artifact32"));
  EXPECT_FALSE(ReadsAGradeByHand("OtherGrade(2)[1]"));
  EXPECT_FALSE(ReadsAGradeByHand("Grade(6)[1]"));
}

TEST(ArtifactEffectsTest, NoReaderIndexesAGradesLevelsByHand) {
  const std::filesystem::path root = std::filesystem::path(TEST_SOURCE_DIR).parent_path();
  std::vector<std::string> found;
  for (const char* folder : {"core", "hero", "enemies", "army", "items", "spirits", "rewards", "campaign", "scenes"}) {
    if (!std::filesystem::exists(root / folder)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(entry.path());
      std::string line;
      for (int n = 1; std::getline(in, line); ++n) {
        if (ReadsAGradeByHand(line)) {
          found.push_back(std::filesystem::relative(entry.path(), root).string() + ":" + std::to_string(n) + ": " + line);
        }
      }
    }
  }
  for (const std::string& f : found) ADD_FAILURE() << f;
}

// ---- the readers against the table ----

// "runGold" -> "kRunGold", as the code names it.
std::string EnumName(E effect) {
  std::string name = "k" + std::string(ArtifactEffectName(effect));
  name[1] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[1])));
  return name;
}

// Which subsystems read each effect where it acts. A file that names an effect
// read elsewhere is a reader that disagrees with the table (it would apply,
// say, the grade clock's levels to the run's gold); an effect that no reader
// names is a bonus the player pays for and never gets. The card slot's
// re-roll and the forest's emblems wait for their subsystems.
TEST(ArtifactEffectsTest, EachEffectIsReadOnlyByTheSubsystemThatActsOnIt) {
  struct Reader {
    E effect;
    std::vector<std::string> folders;
    bool awaited = false;  // its subsystem is not there yet
  };
  const std::vector<Reader> readers = {
      {E::kAllyHitPoints, {"army"}},
      {E::kRaisingCost, {"army", "enemies"}},
      {E::kAllyAttackSpeed, {"army"}},
      {E::kAllyMoveSpeed, {"army"}},
      {E::kRunGold, {"campaign"}},
      {E::kTicketCountdown, {"core"}},
      {E::kReincarnationBonus, {"campaign"}},
      {E::kRuneFragments, {"hero"}},
      {E::kLargeEnemies, {"enemies"}},
      {E::kOtherEnemies, {"enemies", "spirits"}},
      {E::kSpiritProc, {"hero"}},
      {E::kAllyDamage, {"army"}},
      {E::kGradeClock, {"campaign"}},
      {E::kItemDrop, {"enemies"}},
      {E::kReincarnationCooldown, {"campaign"}},
      {E::kSkillOption1, {"hero"}},
      {E::kSkillOption2, {"hero"}},
      {E::kSkillOption3, {"hero"}},
      {E::kSkillOption4, {"hero"}},
      {E::kStun, {"hero"}},
      {E::kCardReroll, {"rewards"}, true},
      {E::kDoubleStrike, {"hero"}},
      {E::kFragmentSaving, {"campaign"}},
      {E::kForestEmblems, {"spirits"}, true},
  };
  const std::filesystem::path root = std::filesystem::path(TEST_SOURCE_DIR).parent_path();
  std::map<std::string, std::set<std::string>> readBy;  // effect -> "folder/file"
  for (const char* folder : {"core", "hero", "enemies", "army", "items", "spirits", "rewards", "campaign", "scenes"}) {
    if (!std::filesystem::exists(root / folder)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string s = text.str();
      const std::string_view prefix = "ArtifactEffect::k";
      for (size_t at = s.find(prefix); at != std::string::npos; at = s.find(prefix, at + 1)) {
        size_t end = at + prefix.size();
        while (end < s.size() && std::isalnum(static_cast<unsigned char>(s[end]))) ++end;
        readBy[s.substr(at + prefix.size() - 1, end - (at + prefix.size() - 1))].insert(
            std::filesystem::relative(entry.path(), root).string());
      }
    }
  }
  int kinds = 0;
  for (int e = 0; e < kArtifactEffects; ++e) kinds += KindOf(static_cast<E>(e)) == ArtifactEffectKind::kRead ? 1 : 0;
  EXPECT_EQ(static_cast<int>(readers.size()), kinds);
  for (const Reader& r : readers) {
    const std::string enumName = EnumName(r.effect);
    const std::set<std::string>& files = readBy[enumName];
    if (!r.awaited) {
      EXPECT_FALSE(files.empty()) << enumName << " has no reader";
    }
    for (const std::string& file : files) {
      const std::string folder = file.substr(0, file.find('/'));
      EXPECT_NE(std::find(r.folders.begin(), r.folders.end(), folder), r.folders.end())
          << file << " reads " << enumName << ", which the table gives to another subsystem";
    }
  }
  // Applied and collection effects are the collection's own: no reader adds
  // them again.
  for (int e = 0; e < kArtifactEffects; ++e) {
    const E effect = static_cast<E>(e);
    if (KindOf(effect) == ArtifactEffectKind::kRead) continue;
    for (const std::string& file : readBy[EnumName(effect)]) ADD_FAILURE() << file << " reads " << EnumName(effect);
  }
}

// Readers in the running world, probed through their own code: each moves
// with every artifact the collection's contract lists for its effect (set by
// grade and index, as a save holds them) and with no other artifact.
class ArtifactReadersTest : public CampaignTest {
 protected:
  // Every level 0, then `at` at `level`.
  void Only(std::optional<ArtifactSlot> at, int level) {
    ArtifactRecord& r = State().artifacts;
    for (int g = 1; g <= 5; ++g) std::fill(r.Grade(g).begin(), r.Grade(g).end(), 0);
    if (at) r.Grade(at->grade)[static_cast<size_t>(at->index)] = level;
  }
  // Every artifact at `level` but the holders of `effect`.
  void AllBut(E effect, int level) {
    Only(std::nullopt, 0);
    ArtifactRecord& r = State().artifacts;
    for (int g = 1; g <= 5; ++g) std::fill(r.Grade(g).begin(), r.Grade(g).end(), level);
    for (const Holders& h : Contract()) {
      if (h.effect != effect) continue;
      for (const ArtifactSlot& s : h.slots) r.Grade(s.grade)[static_cast<size_t>(s.index)] = 0;
    }
  }
};

TEST_F(ArtifactReadersTest, EachReaderMovesWithItsHoldersAndNoOtherArtifact) {
  StartWorld();
  PlayerData& player = PlayerData::Instance();
  player.level = 1;
  // The info panel's chance line: the weapon skill's chance first (its
  // number alone: the spirits' chance follows it), or with no skill the
  // spirits' chance alone.
  auto chanceWith = [&player](int skill) {
    return [&player, skill]() -> std::string {
      player.skill = skill;
      PlayerTargeting& hero = PlayerTargeting::Instance();
      hero.isTown = false;  // the panel opens outside the town
      hero.InfoGo(4);
      const std::string line = hero.chance ? hero.chance->text : "";
      return skill == 0 ? line : std::to_string(std::stod(line));
    };
  };
  struct Probe {
    E effect;
    std::function<std::string()> read;
  };
  const std::vector<Probe> probes = {
      {E::kSkillOption1, chanceWith(1)},
      {E::kSkillOption2, chanceWith(2)},
      {E::kSkillOption3, chanceWith(3)},
      {E::kSkillOption4, chanceWith(4)},
      {E::kStun, chanceWith(5)},
      {E::kSpiritProc, chanceWith(0)},
      {E::kRaisingCost, [] { return std::to_string(CommandDiscount(State().artifacts)); }},
      {E::kGradeClock, [] {
         StageMgr& stage = StageMgr::Instance();
         stage.Go2(0);
         return std::to_string(stage.gradeCool);
       }},
  };
  for (const Probe& p : probes) {
    const std::string name(ArtifactEffectName(p.effect));
    Only(std::nullopt, 0);
    const std::string none = p.read();
    AllBut(p.effect, 5);
    EXPECT_EQ(p.read(), none) << name << " moves with an artifact that does not hold it";
    for (const Holders& h : Contract()) {
      if (h.effect != p.effect) continue;
      for (const ArtifactSlot& s : h.slots) {
        Only(s, 5);
        EXPECT_NE(p.read(), none) << name << " does not read " << s.grade << ":" << s.index;
      }
    }
  }
}

// ---- the authored table ----

std::string ShippedText() {
  std::ifstream in(ArtifactTable::DefaultFile());
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ArtifactTableTest, TheShippedTableNamesEveryArtifactInBothLanguages) {
  const ArtifactTable& t = ArtifactTable::Shipped();
  ASSERT_EQ(t.rows().size(), 129u);
  for (int g = 1; g <= 5; ++g) {
    for (int i = 0; i < ArtifactsOfGrade(g); ++i) {
      const ArtifactRow* row = t.At(g, i);
      ASSERT_NE(row, nullptr) << g << ":" << i;
      EXPECT_EQ(row->effect, ArtifactEffectAt(g, i));
      EXPECT_FALSE(row->name.ko.empty());
      EXPECT_NE(row->name.ko, row->name.en) << row->where;
    }
  }
  EXPECT_EQ(t.At(1, 25), nullptr);
  EXPECT_EQ(t.At(0, 0), nullptr);
}

TEST(ArtifactTableTest, ARowThatSaysOtherwiseThanTheGameIsRefusedByItsLine) {
  const std::string text = ShippedText();
  struct Case {
    std::string from, to, error;
  };
  const std::vector<Case> cases = {
      // Run gold moved one index on: what the campaign would pay is not what the panel says.
      {"1\t12\trunGold\t", "1\t12\tticketCountdown\t",
       ":16: column 'effect': 'ticketCountdown' is not what the game does with this artifact: it does 'runGold'"},
      {"1\t12\trunGold\t", "1\t12\tluck\t", ":16: column 'effect': 'luck' is not one of"},
      {"1\t12\trunGold\t", "1\t13\trunGold\t", ":16: column 'index': '13' is not the next of grade 1, 12"},
      {"2\t0\tskillSlot5\t", "# 2\t0\tskillSlot5\t", ":31: column 'index': '1' is not the next of grade 2, 0"},
      {"1\t24\tspiritProc\t", "# 1\t24\tspiritProc\t", ":30: grade 1 has 24 artifacts, the game has 25"},
      {"Worn Heartstone\t", "\t", ":7: column 'name_en': '' is no text"},
      {"Max HP +10% per level", "Max HP <color=red>+10%", ":7: text_en: a colour tag left open"},
  };
  for (const Case& c : cases) {
    std::string broken = text;
    const size_t at = broken.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    broken.replace(at, c.from.size(), c.to);
    try {
      ArtifactTable::Parse(broken, "artifacts.tsv");
      ADD_FAILURE() << "accepted: " << c.to;
    } catch (const DataTableError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
  // The table cut short after grade 4.
  const size_t grade5 = text.find("# Grade 5");
  ASSERT_NE(grade5, std::string::npos);
  try {
    ArtifactTable::Parse(text.substr(0, grade5), "artifacts.tsv");
    ADD_FAILURE() << "accepted four grades";
  } catch (const DataTableError& e) {
    EXPECT_NE(std::string(e.what()).find("the table ends after grade 4, the game has grades up to 5"),
              std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace game::testing

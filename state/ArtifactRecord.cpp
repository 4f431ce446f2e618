/*
 * Maps the artifact levels, the opened count and the tokens to their rows in the save, and writes
 * single rows back when one value changes. One table from Fields() serves defaults, reads and
 * writes alike, so each key, default and range is stated once. The Store methods leave the flush
 * to their caller, while AddTokens stores and flushes by itself.
 */
#include "state/ArtifactRecord.h"

#include "platform/runtime/log.h"
#include "state/SaveStore.h"

namespace game {

std::vector<int>& ArtifactRecord::Grade(int grade) {
  switch (grade) {
    case 1: return artifact1;
    case 2: return artifact2;
    case 3: return artifact3;
    case 4: return artifact4;
    default: return artifact5;
  }
}

const std::vector<int>& ArtifactRecord::Grade(int grade) const { return const_cast<ArtifactRecord*>(this)->Grade(grade); }

const StoredFields<ArtifactRecord>& ArtifactRecord::Fields() {
  // Built once, on the first call, which can come from the constructor's SetDefaults. Making an
  // ArtifactRecord inside the lambda would re-enter this unfinished initialization.
  static const StoredFields<ArtifactRecord> fields = [] {
    using R = ArtifactRecord;
    StoredFields<R> f("ArtifactRecord");
    // A level is 0 (not opened) up to its grade's cap, the tokens and the
    // opened count never below 0: a save that says otherwise (a negative
    // level would make its level-up pay tokens out) is brought into range.
    auto level = [](int grade) { return StoredRule{.saved = false, .low = 0, .high = kLevelCap * grade}; };
    // Grade 3 caps at 10 x 3 = 30, so a stored 45 becomes 30.
    f.Int("artifactSum", &R::artifactSum, 0, {.saved = false, .low = 0, .high = kArtifacts})
        .Ints("artifact1", &R::artifact1, 0, level(1))
        .Ints("artifact2", &R::artifact2, 0, level(2))
        .Ints("artifact3", &R::artifact3, 0, level(3))
        .Ints("artifact4", &R::artifact4, 0, level(4))
        .Ints("artifact5", &R::artifact5, 0, level(5))
        .Int("charCnt", &R::charCnt, 0, {.saved = false, .low = 0});
    return f;
  }();
  return fields;
}

void ArtifactRecord::ReadTokens() { Fields().Read(*this, &ArtifactRecord::charCnt); }

void ArtifactRecord::StoreTokens() const { Fields().Write(*this, &ArtifactRecord::charCnt); }

void ArtifactRecord::StoreLevel(int grade, size_t index) const {
  std::vector<int> ArtifactRecord::* const lists[] = {&ArtifactRecord::artifact1, &ArtifactRecord::artifact2,
                                                      &ArtifactRecord::artifact3, &ArtifactRecord::artifact4,
                                                      &ArtifactRecord::artifact5};
  // The grade is tested first because Grade() falls back to the grade 5 list, while lists[grade -
  // 1] has no fallback: grade 0 would index -1.
  if (grade < 1 || grade > 5 || index >= Grade(grade).size()) return;
  Fields().WriteAt(*this, lists[grade - 1], index);
}

void ArtifactRecord::StoreSum() const { Fields().Write(*this, &ArtifactRecord::artifactSum); }

void ArtifactRecord::AddTokens(int tokens) {
  // Zero passes: the count stays, but is still stored and flushed.
  if (tokens < 0) {
    engine::log::Warning("ArtifactRecord: a grant of " + std::to_string(tokens) + " tokens is refused");
    return;
  }
  charCnt += tokens;
  StoreTokens();
  SaveStore::Flush();
}

}  // namespace game

#pragma once
// The artifact collection: the level of every artifact, one list per grade
// (0 = not opened), and the resurrection tokens that open and level them.
#include <vector>

#include "state/StoredFields.h"

namespace game {

struct ArtifactRecord {
  // Artifacts per grade 1 to 5.
  static constexpr int kGrade1 = 25, kGrade2 = 18, kGrade3 = 28, kGrade4 = 25, kGrade5 = 33;
  static constexpr int kArtifacts = kGrade1 + kGrade2 + kGrade3 + kGrade4 + kGrade5;
  // The highest level of grade g is g x this.
  static constexpr int kLevelCap = 10;

  ArtifactRecord() { Fields().SetDefaults(*this); }

  int charCnt = 0;      // resurrection tokens
  int artifactSum = 0;  // opened artifacts of all grades
  std::vector<int> artifact1 = std::vector<int>(kGrade1, 0);
  std::vector<int> artifact2 = std::vector<int>(kGrade2, 0);
  std::vector<int> artifact3 = std::vector<int>(kGrade3, 0);
  std::vector<int> artifact4 = std::vector<int>(kGrade4, 0);
  std::vector<int> artifact5 = std::vector<int>(kGrade5, 0);

  // The list of grade 1 to 5 (5 for any other number).
  std::vector<int>& Grade(int grade);
  const std::vector<int>& Grade(int grade) const;
  // Level of artifact `index` of a grade's list; 0 outside the list.
  static int Level(const std::vector<int>& grade, size_t index) { return index < grade.size() ? grade[index] : 0; }

  // "charCnt", "artifactSum", "artifact" + grade + index: every row has its
  // writer elsewhere (the record's load reads them all).
  static const StoredFields<ArtifactRecord>& Fields();
  // Re-reads the tokens; an unreadable text keeps the count.
  void ReadTokens();
  // Stores the tokens (the caller flushes).
  void StoreTokens() const;
  // Stores the level of artifact `index` of `grade`, and the opened count
  // (the caller flushes).
  void StoreLevel(int grade, size_t index) const;
  void StoreSum() const;

  // Every writer of the tokens but the collection's own spending (the
  // reincarnation, the gem shop, the achievement board) goes through this:
  // the count grows by `tokens` (none below 0), is stored and flushed at once.
  // The collection and the stage map read the count back from the store when
  // they show it, so a count kept in memory alone would be lost there.
  void AddTokens(int tokens);
};

}  // namespace game

#pragma once
// The artifact collection: the level of every artifact, one array per grade
// (0 = not opened), and the resurrection tokens that open and level them.
#include <vector>

#include "platform/runtime/component.h"

namespace game {

class Character : public engine::Component {
 public:
  static Character& Instance();

  // Artifacts per grade 1 to 5.
  static constexpr int kGrade1 = 25, kGrade2 = 18, kGrade3 = 28, kGrade4 = 25, kGrade5 = 33;

  int charCnt = 0;      // resurrection tokens, stored as "charCnt"
  int artifactSum = 0;  // opened artifacts of all grades
  std::vector<int> artifact1 = std::vector<int>(kGrade1, 0);
  std::vector<int> artifact2 = std::vector<int>(kGrade2, 0);
  std::vector<int> artifact3 = std::vector<int>(kGrade3, 0);
  std::vector<int> artifact4 = std::vector<int>(kGrade4, 0);
  std::vector<int> artifact5 = std::vector<int>(kGrade5, 0);

  // The array of grade 1 to 5.
  std::vector<int>& Grade(int grade);

  // Re-reads "charCnt"; an unreadable text keeps the count.
  void ReloadCharCnt();

 protected:
  void Start() override { ReloadCharCnt(); }
};

}  // namespace game

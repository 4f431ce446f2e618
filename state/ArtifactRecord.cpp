#include "state/ArtifactRecord.h"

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
  static const StoredFields<ArtifactRecord> fields = [] {
    using R = ArtifactRecord;
    StoredFields<R> f("ArtifactRecord");
    f.Int("artifactSum", &R::artifactSum, 0, kWrittenElsewhere)
        .Ints("artifact1", &R::artifact1, 0, kWrittenElsewhere)
        .Ints("artifact2", &R::artifact2, 0, kWrittenElsewhere)
        .Ints("artifact3", &R::artifact3, 0, kWrittenElsewhere)
        .Ints("artifact4", &R::artifact4, 0, kWrittenElsewhere)
        .Ints("artifact5", &R::artifact5, 0, kWrittenElsewhere)
        .Int("charCnt", &R::charCnt, 0, kWrittenElsewhere);
    return f;
  }();
  return fields;
}

void ArtifactRecord::ReadTokens() { Fields().Read(*this, &ArtifactRecord::charCnt); }

void ArtifactRecord::StoreTokens() const { Fields().Write(*this, &ArtifactRecord::charCnt); }

}  // namespace game

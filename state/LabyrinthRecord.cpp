#include "state/LabyrinthRecord.h"

namespace game {

const StoredFields<LabyrinthRecord>& LabyrinthRecord::Fields() {
  static const StoredFields<LabyrinthRecord> fields = [] {
    using R = LabyrinthRecord;
    StoredFields<R> f("LabyrinthRecord");
    // The grades of this life end at the first area without one.
    f.Ints("Score", &R::Score, 0, {.untilZero = true})
        .Ints("oldScore", &R::oldScore, 0, kWrittenElsewhere)
        .Ints("killedCnt", &R::killedCnt, 0);
    return f;
  }();
  return fields;
}

}  // namespace game

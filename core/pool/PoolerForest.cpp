/*
 * Switching the object off queues it again and drops its pending calls.
 */
#include "core/pool/PoolerForest.h"

#include "core/pool/ObjectPooler.h"

namespace game {

void PoolerForest::OnDisable() {
  ObjectPooler::ReturnToPool(gameObject());
  CancelInvoke();
}

}  // namespace game

/*
 * Returns its object to the pool when disabled, cancelling pending invokes.
 */
#include "core/PoolerForest.h"

#include "core/ObjectPooler.h"

namespace game {

void PoolerForest::OnDisable() {
  ObjectPooler::ReturnToPool(gameObject());
  CancelInvoke();
}

}  // namespace game

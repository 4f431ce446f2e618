#include "platform/world/collision.h"

#include "platform/runtime/game_object.h"

namespace engine {

Transform& Collision::transform() const { return gameObject->transform; }

bool Collision::CompareTag(const char* tag) const { return gameObject && gameObject->CompareTag(tag); }

}  // namespace engine

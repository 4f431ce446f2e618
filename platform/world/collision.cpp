/*
 * Answers for the other object: CompareTag is false without one, transform() needs one set.
 */
#include "platform/world/collision.h"

#include "platform/runtime/game_object.h"

namespace engine {

Transform& Collision::transform() const { return gameObject->transform; }

bool Collision::CompareTag(std::string_view tag) const { return gameObject && gameObject->CompareTag(tag); }

}  // namespace engine

#include "game/GameComponents.h"

#include "engine/core/ComponentRegistry.h"

using Engine::ComponentRegistry;

// Every component of the game, by name.
void RegisterGameComponents() {
}

#pragma once
// What every explosion of the game plays and shows: its clip at half volume with a slightly
// varied pitch, and the shared explosion effect.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"

// Nothing when clip is not set.
void PlayExplosionSound(const std::shared_ptr<Engine::AudioClip>& clip);
// The "enemyExplosion1" effect at position, removed 2 s later.
void SpawnExplosionEffect(Engine::Vector3 position);

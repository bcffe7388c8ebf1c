/*
 * Stateless helpers that hand explosion sounds to the shared audio pool and the effect to the
 * shared particle generator.
 */
#include "game/Explosions.h"

#include "engine/core/Random.h"
#include "game/ParticleGenerator.h"
#include "helper/AudioPool.h"

namespace {

constexpr float kVolume = 0.5f;
constexpr float kMinPitch = 0.9f;
constexpr float kMaxPitch = 1.1f;
constexpr const char* kEffect = "enemyExplosion1";
constexpr float kEffectSeconds = 2.0f;

}  // namespace

void PlayExplosionSound(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (clip) {
        // A new pitch from 0.9 to 1.1 on each call keeps explosions in quick succession from
        // sounding identical.
        Vesk::Helper::AudioPool::Instance().PlayClip(clip, kVolume, Engine::Random::Range(kMinPitch, kMaxPitch), false);
    }
}

void SpawnExplosionEffect(Engine::Vector3 position) {
    ParticleGenerator::Instance().SpawnParticle(kEffect, position, kEffectSeconds);
}

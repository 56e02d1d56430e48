/*
 * Runs a particle pool whose first count slots are the living ones. Play sizes the pool and fires
 * the burst, then Update ages, moves and emits each frame until Stop or the duration ends it.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"

namespace zs {

namespace {
uint64_t SplitMix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}
}  // namespace

float ParticleSystem::Hash01() {
    // The counter is never reset, so later plays continue the sequence.
    const uint64_t h = SplitMix((static_cast<uint64_t>(static_cast<uint32_t>(seed)) << 32) ^ rt_.counter++);
    // The top 24 bits fit a float exactly, giving 0 up to but not including 1.
    return static_cast<float>(h >> 40) / static_cast<float>(1u << 24);
}

void ParticleSystem::Play() {
    if (rt_.emitting) return;
    const size_t cap = static_cast<size_t>(std::max(0, maxParticles));
    if (rt_.pool.size() != cap) {
        rt_.pool.resize(cap);
        rt_.count = std::min(rt_.count, cap);
    }
    rt_.emitting = true;
    rt_.sinceLastPlay = 0;
    rt_.elapsed = 0;
    rt_.pending = 0;
    for (int i = 0; i < burst; ++i) Emit();
}

void ParticleSystem::Stop() { rt_.emitting = false; }

void ParticleSystem::Clear() { rt_.count = 0; }

void ParticleSystem::OnEnable() {
    if (!playOnAwake) return;
    Clear();
    // Play returns early while emitting is set.
    rt_.emitting = false;
    Play();
}

void ParticleSystem::OnDisable() {
    rt_.emitting = false;
    rt_.count = 0;
}

void ParticleSystem::Emit() {
    if (rt_.count >= rt_.pool.size()) return;
    // Angle 90 with spread 90 gives 45 to 135 degrees.
    const float deg = angle + (Hash01() - 0.5f) * spread;
    const float rad = deg * 3.14159265358979f / 180.f;
    Particle& p = rt_.pool[rt_.count++];
    p.position = transform().position();
    p.velocity = Vec2{std::cos(rad), std::sin(rad)} * speed;
    p.age = 0;
    p.lifetime = lifetime;
}

void ParticleSystem::Update() {
    const float dt = static_cast<float>(scene().time().deltaTime());
    rt_.sinceLastPlay += dt;
    // Age and move; an expired particle takes the last living one's slot.
    for (size_t i = 0; i < rt_.count;) {
        Particle& p = rt_.pool[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The index stays put so the moved particle is processed too.
            p = rt_.pool[--rt_.count];
            continue;
        }
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!rt_.emitting) return;
    double span = dt;
    if (!loop) {
        // With duration 5, elapsed 4.9 and dt 0.25, only 0.1 seconds emit.
        span = std::min<double>(dt, std::max(0.0, duration - rt_.elapsed));
        rt_.elapsed += dt;
    }
    // Fractions carry over: 2.5 pending emits two and keeps 0.5.
    rt_.pending += std::max(0.f, rate) * span;
    while (rt_.pending >= 1) {
        Emit();
        rt_.pending -= 1;
    }
    if (!loop && rt_.elapsed >= duration) rt_.emitting = false;
}

}  // namespace zs

#pragma once
// Simple particles in a fixed pool: emitted at the object's position at `rate` per second, flying
// out at `speed` in a cone, living `lifetime` seconds. The pool is sized on the first Play and
// nothing is allocated afterwards. Directions come from a hash of a per-system counter, so a
// system never draws from the game's random generator and replays match.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/Math.h"
#include "platform/core/Component.h"

namespace zs {

struct Particle {
    Vec2 position;  ///< world units
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
};

class ParticleSystem : public ComponentT<ParticleSystem> {
  public:
    /// Seconds a non-looping system emits for.
    float duration = 5;
    bool loop = true;
    /// Plays from the start each time the system becomes enabled.
    bool playOnAwake = true;
    float rate = 10;
    float lifetime = 1;
    float speed = 2;
    Color color{1, 1, 1, 1};
    float size = 0.2f;
    /// Particles emitted at once when playing starts.
    int burst = 0;
    /// Pool size: no more particles than this live at once.
    int maxParticles = 64;
    /// Direction of emission in degrees (90 = up) and the cone's full width.
    float angle = 90;
    float spread = 360;
    /// Downward acceleration in world units per second squared.
    float gravity = 0;
    /// Varies the pattern between systems that are otherwise alike.
    int seed = 0;

    /// How the presentation draws the particles: `Square`, `Dot`, `Spark` (a streak along the
    /// motion), `Smoke` (a soft puff that grows), `Fire` (a glow that cools to smoke), `Star` (a
    /// twinkling glint), `Chunk` (a tumbling piece, for bodies and debris). Colours and sizes
    /// move from `color`/`size` to `endColor`/`endSize` over each particle's life (`endColor`
    /// alpha 0 and a negative `endSize` keep the start values, fading out).
    enum class Style { Square, Dot, Spark, Smoke, Fire, Star, Chunk };
    Style style = Style::Dot;
    Color endColor{0, 0, 0, 0};
    float endSize = -1;

    /// Starts emitting; does nothing while already emitting.
    void Play();
    /// Stops emitting; living particles fly on until they expire.
    void Stop();
    /// Removes every living particle.
    void Clear();
    /// Between Play and Stop (or the end of a non-looping system's duration).
    bool isPlaying() const { return rt_.emitting; }
    /// Emitting, or with particles still alive.
    bool IsAlive() const { return rt_.emitting || rt_.count > 0; }
    /// The living particles, for drawing.
    std::span<const Particle> particles() const { return {rt_.pool.data(), rt_.count}; }
    int particleCount() const { return static_cast<int>(rt_.count); }
    /// Scaled seconds since the last Play started (a very large number before the first), for
    /// drawing what a play stands for (a muzzle flash, a recoil).
    double sinceLastPlay() const { return rt_.sinceLastPlay; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Emit();
    float Hash01();

    /// Playback state; a copy of the component starts with none.
    struct Runtime {
        std::vector<Particle> pool;
        size_t count = 0;
        bool emitting = false;
        double elapsed = 0, pending = 0;
        double sinceLastPlay = 1e9;
        uint64_t counter = 0;
        Runtime() = default;
        Runtime(const Runtime&) : Runtime() {}
        Runtime& operator=(const Runtime&) = delete;
    };
    Runtime rt_;
};

}  // namespace zs

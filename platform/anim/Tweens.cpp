// Placeholder until tweens land.
#include "platform/anim/Tweens.h"
namespace zs {
struct Tween {};
Tweens::Tweens(Engine& e) : engine_(e) {}
Tweens::~Tweens() = default;
void Tweens::Update(double) {}
void Tweens::KillAll(bool) {}
}  // namespace zs

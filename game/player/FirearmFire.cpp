/*
 * Turns button input into shots, reloads, moving weapon parts and flying objects.
 * WeaponControls::Update copies the buttons into flags on the firearm's components, and
 * FirearmFire and FirearmReload read those flags and start routines. FireRoutine counts the shot
 * in AmmoShooted, launches the bullets and starts one cycle routine, which clears _fire to let the
 * next shot through. Reload holds Reloading, which blocks shooting, and sets AmmoShooted back to 0
 * at its end. Projectile and Shell guide what is in flight and switch their own objects off.
 */
#include "game/player/FirearmFire.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/audio/SoundManager.h"
#include "game/camera/CameraShakeManager.h"
#include "game/flow/GameManager.h"
#include "game/player/Projectile.h"
#include "game/player/WeaponControls.h"
#include "game/pools/ObjectPools.h"
#include "platform/engine/Engine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/VirtualButtons.h"

namespace game {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr double kRecoilSeconds = 0.05;
// The pause between the shot and the load cycle of a weapon without AutomaticLoad. _fire stays set
// through it, so no other shot starts.
constexpr double kManualLoadWait = 0.5;
constexpr float kShotVolume = 0.5f;
constexpr float kSlideTravel = 0.2f;

double Now() { return zs::Engine::Current().time().time(); }

/// Half of this frame's scaled time. Shots and cycles fall on whole frames: a time counts as
/// reached on the frame nearest to it, so that 850 rounds per minute (8.5 frames a shot) fire
/// every 8 frames rather than every 9.
double HalfFrame() { return 0.5 * zs::Engine::Current().time().deltaTime(); }

/// Whether `seconds` have passed since `start`, to the nearest frame.
bool Elapsed(double start, double seconds) { return Now() - start + HalfFrame() >= seconds; }

/// The cycle time of bolt, drum and lamp weapons: at most 0.1 s however slow the rate of fire.
double CycleSeconds(int rpm) { return 60.0 / std::max(rpm, 600); }

/// Whether `name` is the name of a copy of `original` (its name + "(Clone)"), without building it.
bool IsCopyOf(std::string_view name, std::string_view original) {
    constexpr std::string_view kSuffix = "(Clone)";
    // The size test makes the match exact: with equal lengths, the prefix and the suffix together
    // cover the whole name.
    return name.size() == original.size() + kSuffix.size() && name.starts_with(original) &&
           name.ends_with(kSuffix);
}

// Paired firearms are left out, so LateUpdate never fires them.
bool IsFirearmHold(zs::WeaponType t) {
    return t == zs::WeaponType::Firearms1H || t == zs::WeaponType::Firearms2H;
}
}  // namespace

// ---- FirearmFire -----------------------------------------------------------------------------------

zs::Firearm* FirearmFire::weapon() const {
    // An assigned firearm wins over one found on the same object. The result can be null, so
    // callers test it.
    if (firearm) return firearm.get();
    return GetComponent<zs::Firearm>();
}

zs::Character* FirearmFire::character() const {
    zs::Firearm* f = weapon();
    if (f && f->character) return f->character.get();
    return gameObject().GetComponentInParent<zs::Character>();
}

// Looks beside the firearm first, where WeaponControls writes the reload button, and only then on
// this object.
FirearmReload* FirearmFire::Reloader() const {
    if (zs::Firearm* f = weapon())
        if (auto* r = f->GetComponent<FirearmReload>()) return r;
    return GetComponent<FirearmReload>();
}

double FirearmFire::ShotInterval() const {
    const zs::Firearm* f = weapon();
    const int rpm = f ? f->Params.FireRateInMinute : 0;
    // 600 rounds a minute give 0.1 s. A rate of 0, or no firearm, gives infinity, which Elapsed
    // never reaches, so such a weapon never fires and nothing is divided by zero.
    return rpm > 0 ? 60.0 / rpm : std::numeric_limits<double>::infinity();
}

// The pools may be switched on after the hero (staged warm-up), so an absent one is looked up again.
ObjectPoolBullet* FirearmFire::BulletPool() {
    if (!bulletPool_) bulletPool_ = ObjectPoolBullet::Instance;
    return bulletPool_.get();
}
ObjectPoolDracoShell* FirearmFire::RifleShellPool() {
    if (!rifleShells_) rifleShells_ = ObjectPoolDracoShell::instance;
    return rifleShells_.get();
}
ObjectPoolShotgunShell* FirearmFire::ShotgunShellPool() {
    if (!shotgunShells_) shotgunShells_ = ObjectPoolShotgunShell::instance;
    return shotgunShells_.get();
}

void FirearmFire::Start() {
    gameManager_ = GameManager::gameManager;
    shakeManager_ = CameraShakeManager::cameraShakeManager;
    bulletPool_ = ObjectPoolBullet::Instance;
    rifleShells_ = ObjectPoolDracoShell::instance;
    shotgunShells_ = ObjectPoolShotgunShell::instance;
    if (!ShootSource) ShootSource = GetComponent<zs::AudioSource>();
}

void FirearmFire::SetAngryFace(bool angry) {
    if (zs::Character* ch = character()) ch->SetExpression(angry ? "Angry" : "Default");
}

void FirearmFire::SetFinger(bool pulled) {
    if (zs::Character* ch = character()) ch->SetTriggerFinger(pulled, Now());
}

void FirearmFire::LateUpdate() {
    zs::Firearm* f = weapon();
    zs::Character* ch = character();
    if (!f || !ch || !IsFirearmHold(ch->WeaponType)) return;
    // An automatic weapon fires for as long as the button is held, any other one only on the frame
    // of the press.
    const bool trigger = f->Params.AutomaticFire ? FireButtonPressed : FireButtonDown;
    if (trigger) {
        // Takes precedence over the release: face and finger go back to rest only on a frame
        // without an active trigger.
        Fire();
    } else if (FireButtonUp) {
        SetAngryFace(false);
        SetFinger(false);
    }
}

bool FirearmFire::ReadyToShoot() const {
    // Two separate locks: _fire lasts until the cycle routine has finished, while the interval
    // counts from the shot itself. At 300 rounds a minute the cycle ends after 0.1 s but the next
    // shot waits for 0.2 s.
    if (_fire) return false;
    if (!Elapsed(_fireTime, ShotInterval())) return false;
    if (FirearmReload* r = Reloader(); r && r->Reloading) return false;
    return weapon() != nullptr;
}

void FirearmFire::Fire() {
    // The routine's own first step repeats these checks; testing them here first spares starting a
    // routine on every frame the trigger is held between shots.
    if (!ReadyToShoot()) return;
    StartRoutine(FireRoutine(), "Fire");
}

zs::Routine FirearmFire::FireRoutine() {
    if (!ReadyToShoot()) co_return;
    zs::Firearm& f = *weapon();
    const zs::FirearmParams& p = f.Params;

    // An empty magazine fires nothing: the shot reloads instead. A capacity lowered below the shots
    // already fired (an upgrade undone mid-magazine) counts as empty too.
    if (f.AmmoShooted >= p.MagazineCapacity) {
        SetAngryFace(false);
        SetFinger(false);
        // ShellOut leaves the slide where it is while an automatic weapon's trigger is held, so it
        // is brought back here when the magazine runs dry.
        if (Slide) Slide->transform().SetLocalPosition({0, 0});
        if (FirearmReload* r = Reloader()) {
            zs::RoutineHandle reload = r->StartRoutine(r->Reload(), "Reload");
            co_await reload;
        }
        // The trigger may have been pressed or let go during the reload, so face and finger follow
        // its present state. This routine ends without a shot; a trigger still held starts a new
        // one from LateUpdate.
        SetAngryFace(FireButtonPressed);
        SetFinger(FireButtonPressed);
        co_return;
    }

    if (FireButtonDown) {
        SetAngryFace(true);
        SetFinger(true);
    }
    // Set before the first wait of a shot, so that a call on a later frame finds the weapon busy.
    // ShellOut, RotateRevolverDrum or BlinkLamp clears it again.
    _fire = true;
    _fireTime = Now();
    f.AmmoShooted += 1;
    CreateBullet();
    FireMuzzlePlay();
    if (ShootSource && p.SoundFire) ShootSource->PlayOneShot(p.SoundFire, kShotVolume);
    if (zs::GameObject* arm = ArmR.get()) {
        zs::Vec2 right, up;
        MuzzleAxes(right, up);
        // The barrel direction in the arm's parent space.
        const zs::Transform* parent = arm->transform().parent();
        // The offset is added to a local position, so the world direction is turned back by the
        // parent's rotation. With the parent at 90 degrees, a barrel pointing to world (0, 1)
        // becomes local (1, 0).
        const zs::Vec2 local = parent ? zs::Rotate(right, -parent->rotation()) : right;
        StartRoutine(
            AnimateOffset(ArmR, local * -p.Recoil, arm->transform().localPosition(), kRecoilSeconds, true),
            "AnimateOffset");
    }

    if (!f.Params.AutomaticLoad) co_await zs::Wait(kManualLoadWait);

    switch (f.Params.LoadType) {
        case zs::LoadType::Bolt:
            // The time is taken here, after the load pause, so the slide of a manually loaded
            // weapon starts its travel from the beginning.
            StartRoutine(ShellOut(Now()), "ShellOut");
            break;
        case zs::LoadType::Drum:
            StartRoutine(RotateRevolverDrum(), "RotateRevolverDrum");
            break;
        case zs::LoadType::Lamp:
            StartRoutine(BlinkLamp(), "BlinkLamp");
            break;
    }

    if (!f.Params.AutomaticLoad)
        if (zs::Character* ch = character(); ch && ch->animator)
            ch->animator->CrossFade(f.Params.LoadAnimation.name, 0.1f);
}

// Directions along and across the barrel, from its rotation alone. A body mirrored by negative
// scale is not reflected in them, which is why CreateBullet applies the facing separately.
void FirearmFire::MuzzleAxes(zs::Vec2& right, zs::Vec2& up) const {
    zs::Firearm* f = weapon();
    const float rot =
        (f && f->FireTransform) ? f->FireTransform->transform().rotation() : transform().rotation();
    right = zs::Rotate({1, 0}, rot);
    up = zs::Rotate({0, 1}, rot);
}

void FirearmFire::CreateBullet() {
    zs::Firearm* f = weapon();
    if (!f) return;
    const zs::FirearmParams& p = f->Params;
    int count = 1;
    if (p.Type == zs::FirearmType::Shotgun)
        if (const std::string* spread = p.FindMeta("Spread")) count = std::atoi(spread->c_str());
    if (count < 1) return;

    ObjectPoolBullet* pool = BulletPool();
    if (!pool) return;
    zs::Engine& eng = engine();
    const zs::Transform& muzzle = f->FireTransform ? f->FireTransform->transform() : transform();
    zs::Vec2 right, up;
    MuzzleAxes(right, up);
    zs::Character* ch = character();
    const zs::Transform& body = ch ? ch->transform() : transform();
    // The sign of the body's world scale tells the side it faces: -1 sends the bullets the
    // opposite way.
    const float facing = body.lossyScale().x >= 0 ? 1.f : -1.f;

    for (int i = 0; i < count; ++i) {
        zs::Ref<zs::GameObject> bullet = pool->GetBullet();
        // An exhausted pool ends the volley early; the round has been counted by then.
        if (!bullet) return;
        bullet->transform().SetPosition(muzzle.position());
        bullet->transform().SetLocalRotation(0);
        const float r = eng.random().Range(-1.f, 1.f);
        // Looked up again when absent, since the manager may appear after Start. The shake runs
        // once per bullet, so a shotgun asks for several.
        if (!shakeManager_) shakeManager_ = CameraShakeManager::cameraShakeManager;
        if (shakeManager_) shakeManager_->ShootShake();
        const float k = eng.random().Range(0.85f, 1.15f);
        // Accuracy 1 leaves no spread. With accuracy 0.9 and r = 0.5 the direction is right + 0.05
        // * up, a slight tilt. It is not scaled back to length 1.
        const zs::Vec2 dir = right + up * (r * (1 - p.Accuracy));
        if (auto* rb = bullet->GetComponent<zs::Rigidbody2D>())
            rb->SetVelocity(dir * (k * facing * p.MuzzleVelocity));
        SetAngryFace(true);
    }
}

// Also called by FirearmReload for drum weapons. The shell starts at the Shell object when one is
// set, otherwise at this object.
void FirearmFire::CreateShell() {
    ObjectPoolDracoShell* pool = RifleShellPool();
    if (!pool) return;
    if (zs::Ref<zs::GameObject> shell = pool->GetDrShell())
        shell->transform().SetPosition(Shell ? Shell->transform().position() : transform().position());
}

void FirearmFire::CreateShotgunShell() {
    ObjectPoolShotgunShell* pool = ShotgunShellPool();
    if (!pool) return;
    if (zs::Ref<zs::GameObject> shell = pool->GetSShell())
        shell->transform().SetPosition(Shell ? Shell->transform().position() : transform().position());
}

void FirearmFire::FireMuzzlePlay() {
    zs::Firearm* f = weapon();
    if (!f || !f->Params.FireMuzzlePrefab || !f->FireTransform) return;
    const zs::GameObject& prefab = *f->Params.FireMuzzlePrefab;
    // The muzzle effect is created once and replayed with each shot. It is replaced only when its
    // name no longer fits the prefab, as after a change of weapon parameters.
    if (FireMuzzle && !IsCopyOf(FireMuzzle->name(), prefab.name())) {
        zs::Destroy(*FireMuzzle);
        FireMuzzle.reset();
    }
    if (!FireMuzzle) {
        zs::GameObject& copy = engine().Instantiate(prefab, &f->FireTransform->transform(), false);
        copy.transform().SetLocalRotation(-90);
        FireMuzzle = copy;
        if (zs::Character* ch = character()) {
            std::vector<zs::ShapeRenderer*> shapes;
            copy.GetComponentsInChildren(shapes, true);
            // Drawn at the character's sorting order; the inactive children are included so that
            // parts switched on later match too.
            for (zs::ShapeRenderer* s : shapes) s->sortingOrder = ch->sortingOrder;
        }
    }
    if (auto* ps = FireMuzzle->GetComponentInChildren<zs::ParticleSystem>()) ps->Play();
}

// Throws the empty shell and moves the slide back and forth, then frees the weapon. The duration
// is the cycle time for automatic loading, otherwise the length of the load animation; 0 skips the
// movement.
zs::Routine FirearmFire::ShellOut(double start) {
    zs::Firearm* f = weapon();
    if (!f) co_return;
    if (f->Params.Type == zs::FirearmType::Shotgun)
        CreateShotgunShell();
    else
        CreateShell();
    const double duration =
        f->Params.AutomaticLoad ? CycleSeconds(f->Params.FireRateInMinute) : f->Params.LoadAnimation.length;
    while (duration > 0 && !Elapsed(start, duration)) {
        const double t = (Now() - start) / duration;
        if (Slide)
            Slide->transform().SetLocalPosition({kSlideTravel * std::sin(-kPi * static_cast<float>(t)), 0});
        co_await zs::NextFrame();
    }
    // Reached even without a Slide, since the weapon could not fire again otherwise.
    _fire = false;
    // With an automatic trigger still held the next shot moves the slide anyway, so it is not
    // reset between shots.
    if (Slide && !(f->Params.AutomaticFire && FireButtonPressed)) Slide->transform().SetLocalPosition({0, 0});
}

// Shows one drum sprite for half a cycle and then the other. At 600 rounds a minute or fewer the
// half cycle is 0.05 s, after which the weapon is free.
zs::Routine FirearmFire::RotateRevolverDrum() {
    zs::Firearm* f = weapon();
    if (!f) co_return;
    f->ShowDrumSprite(7);
    const double start = Now();
    while (!Elapsed(start, 0.5 * CycleSeconds(f->Params.FireRateInMinute))) co_await zs::NextFrame();
    f->ShowDrumSprite(6);
    _fire = false;
}

// Keeps the firing color for one full cycle and frees the weapon together with the ready color.
zs::Routine FirearmFire::BlinkLamp() {
    zs::Firearm* f = weapon();
    if (!f) co_return;
    f->SetLampColor("LampFire");
    const double start = Now();
    while (!Elapsed(start, CycleSeconds(f->Params.FireRateInMinute))) co_await zs::NextFrame();
    f->SetLampColor("LampReady");
    _fire = false;
}

zs::Routine FirearmFire::AnimateOffset(zs::Ref<zs::GameObject> target, zs::Vec2 offset, zs::Vec2 start,
                                       double duration, bool reset) {
    const double t0 = Now();
    // The target is tested again on each frame because it may be destroyed during the waits.
    while (target && duration > 0) {
        const double t = (Now() - t0) / duration;
        if (t >= 1) break;
        // Half a sine wave: no offset at the start, the full offset at half time, which is 0.025 s
        // for the recoil, and none at the end.
        target->transform().SetLocalPosition(start + offset * std::sin(kPi * static_cast<float>(t)));
        co_await zs::NextFrame();
    }
    // The last frame rarely falls exactly on the end, so the start position is restored to keep
    // small errors from adding up shot by shot.
    if (reset && target) target->transform().SetLocalPosition(start);
}

// ---- FirearmReload ---------------------------------------------------------------------------------

zs::Firearm* FirearmReload::weapon() const {
    if (firearm) return firearm.get();
    return GetComponent<zs::Firearm>();
}

void FirearmReload::Update() {
    zs::Firearm* f = weapon();
    // A full magazine, with no round fired, ignores the button, and so does a reload in progress.
    if (ReloadButtonDown && !Reloading && f && f->AmmoShooted >= 1) StartRoutine(Reload(), "Reload");
}

zs::Routine FirearmReload::Reload() {
    zs::Firearm* f = weapon();
    if (!f) co_return;
    const zs::FirearmParams& p = f->Params;
    double duration = p.ReloadAnimation.length;
    // An integral magazine takes the animation once for each round fired: 0.5 s with 3 rounds gone
    // makes 1.5 s. Other types take it once.
    if (p.MagazineType == zs::MagazineType::Integral) duration *= f->AmmoShooted;
    zs::Character* ch =
        f->character ? f->character.get() : gameObject().GetComponentInParent<zs::Character>();
    zs::Animator* anim = ch ? ch->animator.get() : nullptr;
    // Set before the wait, because ReadyToShoot and Update rely on it to keep shots and a second
    // reload out.
    Reloading = true;
    if (anim) anim->SetBool("Reloading", true);
    if (p.LoadType == zs::LoadType::Lamp) f->SetLampColor("LampReload");
    // A drum drops its empty shells together at the start of the reload, one for each round fired.
    // This has to come before AmmoShooted is zeroed.
    if (p.LoadType == zs::LoadType::Drum) {
        FirearmFire* fire = f->GetComponent<FirearmFire>();
        if (!fire) fire = GetComponent<FirearmFire>();
        if (fire)
            for (int i = 0; i < f->AmmoShooted; ++i) fire->CreateShell();
    }
    co_await zs::Wait(duration);
    if (f->Params.LoadType == zs::LoadType::Lamp) f->SetLampColor("LampReady");
    // The rounds count as loaded only after the full wait.
    f->AmmoShooted = 0;
    if (anim) {
        anim->SetBool("Reloading", false);
        // Puts the hold pose of this weapon back once the reload animation is released.
        anim->SetInteger("HoldType", f->Params.HoldType);
    }
    Reloading = false;
}

// ---- WeaponControls --------------------------------------------------------------------------------

void WeaponControls::ClearFirearmInput(zs::Character& ch) {
    zs::Firearm* f = ch.firearm.get();
    if (!f) return;
    if (auto* fire = f->GetComponent<FirearmFire>())
        fire->FireButtonDown = fire->FireButtonPressed = fire->FireButtonUp = false;
    if (auto* reload = f->GetComponent<FirearmReload>()) reload->ReloadButtonDown = false;
}

void WeaponControls::Update() {
    zs::Character* ch = character ? character.get() : GetComponent<zs::Character>();
    if (!ch) return;
    zs::Animator* anim = ch->animator.get();
    // A character without an animator, or one not Ready, counts as locked, and its firearm's input
    // is dropped.
    if (!anim || !anim->GetBool("Ready")) {
        _locked = true;
        ClearFirearmInput(*ch);
        return;
    }
    _locked = anim->GetInteger("Dead") > 0;
    if (_locked) {
        ClearFirearmInput(*ch);
        return;
    }
    const zs::VirtualButtons& in = engine().input();
    // Picks between two animations by the frame of the press: frame 120 gives Slash, frame 121
    // gives Jab.
    const bool evenFrame = engine().time().frameCount() % 2 == 0;
    switch (ch->WeaponType) {
        case zs::WeaponType::Melee1H:
        case zs::WeaponType::Melee2H:
        case zs::WeaponType::MeleePaired:
            if (in.GetButtonDown(FireButton)) anim->SetTrigger(evenFrame ? "Slash" : "Jab");
            break;
        case zs::WeaponType::Bow:
            // Only passes the press and the release on to the character; nothing is launched from
            // here.
            ch->ChargeButtonDown = in.GetButtonDown(FireButton);
            ch->ChargeButtonUp = in.GetButtonUp(FireButton);
            break;
        case zs::WeaponType::Firearms1H:
        case zs::WeaponType::Firearms2H: {
            zs::Firearm* f = ch->firearm.get();
            if (!f) break;
            if (auto* fire = f->GetComponent<FirearmFire>()) {
                // Firearms listen to the button named Jump, not to FireButton as the other weapons
                // do. All three states are written each frame, so a press lasts one frame.
                fire->FireButtonDown = in.GetButtonDown("Jump");
                fire->FireButtonPressed = in.GetButton("Jump");
                fire->FireButtonUp = in.GetButtonUp("Jump");
            }
            if (auto* reload = f->GetComponent<FirearmReload>())
                reload->ReloadButtonDown = in.GetButtonDown("Reload");
            break;
        }
        case zs::WeaponType::FirearmsPaired:
            break;
        case zs::WeaponType::Supplies:
            if (in.GetButtonDown(FireButton)) anim->Play(evenFrame ? "UseSupply" : "ThrowSupply");
            break;
    }
}

// ---- Projectile and Shell --------------------------------------------------------------------------

void Projectile::Awake() {
    rb_ = GetComponent<zs::Rigidbody2D>();
    // Resolved once here, so that each trigger contact compares two numbers instead of looking up
    // a name.
    bulletWallKillLayer_ = engine().physics().NameToLayer("BulletWallKill");
}

void Projectile::Update() {
    if (!rb_) return;
    const zs::Vec2 v = rb_->velocity();
    // Below a speed of about 0.00001 the direction means nothing, and atan2 of zeros would turn
    // the projectile to 0 degrees; the last rotation is kept.
    if (v.x * v.x + v.y * v.y < 1e-10f) return;
    // Points along the flight: velocity (0, 5) gives 90 degrees. When there is a separate visual
    // only that turns, and the body keeps its rotation.
    const float facing = std::atan2(v.y, v.x) * 180.f / kPi;
    if (zs::GameObject* drawn = visual.get())
        drawn->transform().SetRotation(facing);
    else
        rb_->SetRotation(facing);
}

void Projectile::OnCollisionEnter2D(const zs::Collision2D&) {
    if (!gameObject().activeInHierarchy()) return;  // already ended by an earlier contact this step
    if (auto& pool = ObjectPoolImpact::instance)
        if (zs::Ref<zs::GameObject> impact = pool->GetImpact())
            impact->transform().SetPosition(transform().position());
    if (impactClip)
        if (auto& sm = SoundManager::soundManager) sm->PlayImpactSound(impactClip);
    // Switched off rather than destroyed, so the object can be used again; this also makes the
    // check at the top stop a second contact.
    gameObject().SetActive(false);
}

void Projectile::OnTriggerEnter2D(zs::Collider2D& other) {
    // Ends the projectile without an impact effect or sound, on this one layer only.
    if (other.gameObject().layer() == bulletWallKillLayer_) gameObject().SetActive(false);
}

// Runs each time the shell is switched on, so a reused shell gets a new random kick. The direction
// is drawn before Eject starts, as Eject reads it.
void Shell::OnEnable() {
    zs::Random& rnd = engine().random();
    dirX = rnd.Range(-0.5f, 0.5f);
    dirY = rnd.Range(2.f, 3.f);
    StartRoutine(Eject(), "Eject");
}

zs::Routine Shell::Eject() {
    // A shell without a body is not thrown but still disappears after its lifetime.
    if (auto* rb = GetComponent<zs::Rigidbody2D>()) {
        rb->AddTorque(engine().random().Range(-30.f, 30.f), zs::ForceMode::Force);
        rb->AddForce({dirX, dirY}, zs::ForceMode::Impulse);
    }
    co_await zs::Wait(Lifetime);
    gameObject().SetActive(false);
}

}  // namespace game

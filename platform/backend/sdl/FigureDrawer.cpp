/*
 * Draws animated people and zombies from code, with no images: a figure's state becomes joint
 * angles, the angles become a skeleton, and the skeleton is painted from back to front. Draw asks
 * PoseOf for the current action, works out legs, torso, head, weapon and arms in figure-local
 * units, and hands the points to Painter, which maps them to pixels through Xform and fills them
 * on the Canvas. Remember keeps a slot for each figure between frames with its walk phase, the
 * start of its death and a fallback look. Draw should run once per figure and frame, since it
 * advances the walk by the distance moved since its last call.
 */
#include "platform/backend/sdl/FigureDrawer.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/rig/Character.h"
#include "platform/rig/Firearm.h"

namespace zs::sdl {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg = kPi / 180.f;
// How long a muzzle flash shows and a recoil lasts after a shot, in seconds.
constexpr float kFlashSeconds = 0.05f;
constexpr float kRecoilSeconds = 0.09f;
// How long a death fall takes.
constexpr float kFallSeconds = 0.45f;

using Action = FigurePose::Action;

bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

// Angles are measured from straight down, with positive towards +x, the way the figure faces: 0
// gives (0, -1) and 90 gives (1, 0). Up measures from straight up and also turns towards +x.
Vec2 Down(float deg) { return {std::sin(deg * kDeg), -std::cos(deg * kDeg)}; }
Vec2 Up(float deg) { return {std::sin(deg * kDeg), std::cos(deg * kDeg)}; }
// A vector too short to have a direction becomes (1, 0), straight ahead, so callers can rely on
// unit length.
Vec2 Norm(Vec2 v) {
    const float l = v.Length();
    return l > 1e-6f ? v / l : Vec2{1, 0};
}
// A quarter turn anticlockwise: (1, 0) becomes (0, 1).
Vec2 Perp(Vec2 d) { return {-d.y, d.x}; }
// Starts fast and settles at 1: halfway through the time, 0.75 of the way is done. Times beyond
// the end stay at 1, which holds a fallen figure in its last pose.
float EaseOut(float t) {
    t = Clamp01(t);
    return 1 - (1 - t) * (1 - t);
}

/// Elbow (or knee) of a two-bone limb from `s` reaching for `t`, bent towards `bendSide`.
Vec2 Joint(Vec2 s, Vec2 t, float l1, float l2, Vec2 bendSide) {
    const Vec2 d = t - s;
    // A target out of reach is treated as just within reach, which gives an almost straight limb.
    // The lower bound avoids dividing by zero when the target sits on the shoulder.
    const float dist = std::clamp(d.Length(), 1e-4f, l1 + l2 - 1e-4f);
    // The law of cosines gives the angle at the root between the upper bone and the line to the
    // target. With both bones 1 long and the target 1 away, c is 0.5 and the angle 60 degrees.
    const float c = std::clamp((l1 * l1 + dist * dist - l2 * l2) / (2 * l1 * dist), -1.f, 1.f);
    const float a = std::acos(c);
    const float base = std::atan2(d.y, d.x);
    const Vec2 e1 = s + Vec2{std::cos(base + a), std::sin(base + a)} * l1;
    const Vec2 e2 = s + Vec2{std::cos(base - a), std::sin(base - a)} * l1;
    // The two solutions mirror each other across the line to the target, and the one lying further
    // towards bendSide is taken.
    const auto side = [&](Vec2 e) { return (e.x - s.x) * bendSide.x + (e.y - s.y) * bendSide.y; };
    return side(e1) >= side(e2) ? e1 : e2;
}

struct WeaponShape {
    float length;  // butt to muzzle, units at a 1.9 figure height
    float gripU;   // where the trigger hand holds it (from the muzzle, negative)
    float foreU;   // where the other hand holds it; 0: one hand
};

// Distances count back from the muzzle. The rifle is 1.25 long with its grip at -0.8, so 0.45 of
// it lies behind the trigger hand.
WeaponShape ShapeOf(FirearmType t) {
    switch (t) {
        case FirearmType::Revolver:
            return {0.55f, -0.44f, 0};
        case FirearmType::AutomaticPistol:
            return {0.45f, -0.36f, 0};
        case FirearmType::UZI:
            return {0.6f, -0.44f, -0.2f};
        case FirearmType::SMG:
            return {0.8f, -0.5f, -0.26f};
        case FirearmType::Rifle:
            return {1.25f, -0.8f, -0.45f};
        case FirearmType::AssaultRifle:
            return {1.15f, -0.76f, -0.42f};
        case FirearmType::SniperRifle:
            return {1.35f, -0.86f, -0.5f};
        case FirearmType::Shotgun:
            return {1.15f, -0.78f, -0.36f};
        case FirearmType::RocketLauncher:
            return {1.2f, -0.66f, -0.36f};
        case FirearmType::Unknown:
            break;
    }
    // A weapon without a known type gets the measures of the automatic pistol.
    return {0.45f, -0.36f, 0};
}

/// Figure-local points (x forward, y up, feet at -height/2) to screen pixels.
struct Xform {
    // Only a pointer to the view is kept, so the view must outlive this object.
    const ScreenView* view;
    Pose pose;
    Vec2 pivot;     // extra rotation of the whole figure (falls) about this point
    float rot = 0;  // degrees
    Vec2 shift;
    float ppu = 1;  // pixels per local unit

    SDL_FPoint operator()(Vec2 p) const {
        Vec2 q = p;
        // The fall is applied first, in local units about the pivot. Only then do the shift and
        // the object's own pose follow, so a mirrored figure falls in a mirrored way.
        if (rot != 0) q = pivot + Rotate(p - pivot, rot);
        return view->ToScreen(pose.Apply(q + shift), false);
    }
    float Px(float units) const { return units * ppu; }
};

/// The drawing of one figure: the skeleton in local units and the pen.
class Painter {
  public:
    // Keeps references to the canvas and the transform, so both must outlive the painter.
    Painter(Canvas& canvas, const Xform& xf, float outline) : c_(canvas), xf_(xf), outline_(outline) {}

    void Limb(Vec2 a, Vec2 b, float width, Color color, bool outline = true) {
        // The outline is a larger copy in dark ink drawn beneath the shape. A width grows by twice
        // the outline to show on both sides, while a disc's radius grows by it once.
        if (outline) c_.Capsule(xf_(a), xf_(b), xf_.Px(width) + 2 * outline_, Ink(color));
        c_.Capsule(xf_(a), xf_(b), xf_.Px(width), color);
    }
    void Disc(Vec2 centre, float r, Color color, bool outline = true) {
        if (outline) c_.FillCircle(xf_(centre), xf_.Px(r) + outline_, Ink(color));
        c_.FillCircle(xf_(centre), xf_.Px(r), color);
    }
    void Ellipse(Vec2 centre, float rx, float ry, float angleDeg, Color color, bool outline = false) {
        // Screen angle: local directions are mirrored by the pose, so map a point.
        const SDL_FPoint c = xf_(centre);
        // A point one unit along the wanted angle is mapped like any other, and the screen angle
        // is read off the result. This takes in the mirroring, the fall and the downward y axis of
        // the screen together.
        const SDL_FPoint e = xf_(centre + Vec2{std::cos(angleDeg * kDeg), std::sin(angleDeg * kDeg)});
        const float a = std::atan2(e.y - c.y, e.x - c.x);
        if (outline) c_.FillEllipse(c, xf_.Px(rx) + outline_, xf_.Px(ry) + outline_, a, Ink(color));
        c_.FillEllipse(c, xf_.Px(rx), xf_.Px(ry), a, color);
    }
    template <size_t N>
    void Poly(const Vec2 (&pts)[N], Color color) {
        Poly(pts, static_cast<int>(N), color);
    }
    void Poly(const Vec2* pts, int n, Color color) {
        SDL_FPoint s[48];
        // The buffer holds 48 points and further ones are dropped, so longer outlines need a
        // larger buffer.
        n = std::min(n, 48);
        for (int i = 0; i < n; ++i) s[i] = xf_(pts[i]);
        c_.FillSimple(s, n, color);
    }
    /// A polygon with an outline: the outline is the polygon drawn fatter along each edge.
    void PolyOutlined(const Vec2* pts, int n, Color color) {
        SDL_FPoint s[48];
        n = std::min(n, 48);
        for (int i = 0; i < n; ++i) s[i] = xf_(pts[i]);
        const Color ink = Ink(color);
        // The strokes are centred on the edges, so half their width lies inside the polygon and is
        // covered by the fill that follows. The visible rim is one outline wide.
        for (int i = 0; i < n; ++i) c_.Capsule(s[i], s[(i + 1) % n], 2 * outline_, ink);
        c_.FillSimple(s, n, color);
    }
    void Segment(Vec2 a, Vec2 b, float width, Color color) {
        c_.Capsule(xf_(a), xf_(b), xf_.Px(width), color);
    }
    void Glow(Vec2 centre, float r, Color inner) {
        // The rim has the colour of the centre with alpha 0, the form that Canvas can draw from a
        // cached glow texture.
        c_.FillRadial(xf_(centre), xf_.Px(r), inner, WithAlpha(inner, 0));
    }
    /// A filled arc band around `centre` from angle a0 to a1 (degrees, local), radii r0 < r1.
    void Band(Vec2 centre, float r0, float r1, float a0, float a1, Color color, Vec2 innerShift = {}) {
        // Twenty points run along the outer arc and twenty come back along the inner one: step 0
        // fills entries 0 and 39, step 19 fills 19 and 20. The array is thus one closed outline.
        // innerShift moves only the inner arc, which makes the band uneven in thickness.
        Vec2 pts[40];
        const int steps = 19;
        for (int i = 0; i <= steps; ++i) {
            const float a = (a0 + (a1 - a0) * static_cast<float>(i) / steps) * kDeg;
            pts[i] = centre + Vec2{std::cos(a), std::sin(a)} * r1;
            pts[2 * steps + 1 - i] = centre + innerShift + Vec2{std::cos(a), std::sin(a)} * r0;
        }
        Poly(pts, 2 * steps + 2, color);
    }
    // Ink is a very dark tint of the shape's own colour, so outlines match what they surround. It
    // keeps 0.92 of the alpha and fades along with the shape.
    static Color Ink(Color c) { return {c.r * 0.18f, c.g * 0.16f, c.b * 0.16f, std::min(1.f, c.a) * 0.92f}; }

  private:
    Canvas& c_;
    const Xform& xf_;
    float outline_;
};

// FigureLook is a component (not assignable): copy its values.
void CopyLook(FigureLook& to, const FigureLook& from) {
    // A field added to FigureLook has to be added here as well, or figures without a look of their
    // own will show its default value.
    to.kind = from.kind;
    to.build = from.build;
    to.hair = from.hair;
    to.headwear = from.headwear;
    to.skin = from.skin;
    to.hairColor = from.hairColor;
    to.shirt = from.shirt;
    to.pants = from.pants;
    to.shoes = from.shoes;
    to.accent = from.accent;
    to.eyes = from.eyes;
    to.height = from.height;
    to.width = from.width;
    to.headScale = from.headScale;
    to.decay = from.decay;
    to.glasses = from.glasses;
    to.beard = from.beard;
    to.scar = from.scar;
}

}  // namespace

// Builds a look for a figure that has none: zombie colours first, if asked for, then whatever the
// named parts override. With null parts the starting colours stand.
FigureLook FigureDrawer::DefaultLook(const GameObject* parts, bool zombie) {
    FigureLook look;
    if (zombie) {
        look.kind = FigureLook::Kind::Zombie;
        look.skin = {0.55f, 0.68f, 0.45f, 1};
        look.shirt = {0.42f, 0.38f, 0.30f, 1};
        look.eyes = {1.0f, 0.85f, 0.2f, 1};
        look.decay = 0.6f;
    }
    if (!parts) return look;
    // Colours of the placeholder parts, so that heroes authored before their look tell apart.
    std::vector<ShapeRenderer*> shapes;
    parts->GetComponentsInChildren<ShapeRenderer>(shapes, true);
    // Parts are matched by exact name, and where several share a name the last one visited decides
    // the colour. Other names are ignored.
    for (const ShapeRenderer* s : shapes) {
        const std::string& name = s->gameObject().name();
        if (name == "Torso")
            look.shirt = s->color;
        else if (name == "Head")
            look.skin = s->color;
        else if (name == "Hair")
            look.hairColor = s->color;
        else if (name == "Shin")
            look.pants = s->color;
        else if (name == "Sleeve")
            look.accent = Shade(s->color, -0.3f);
    }
    return look;
}

// Finds the figure's slot or claims one. An empty slot is preferred; with none left, the slot seen
// longest ago is taken, and that figure starts afresh if it is drawn again.
FigureDrawer::Memory& FigureDrawer::Remember(const GameObject* obj, double time) {
    Memory* free = nullptr;
    Memory* oldest = &memory_[0];
    for (Memory& m : memory_) {
        // A known figure is returned untouched. Its position and time are updated later by Draw,
        // which still needs the old position to measure the movement.
        if (m.object.get() == obj) return m;
        if (!m.object && !free) free = &m;
        if (m.lastSeen < oldest->lastSeen) oldest = &m;
    }
    Memory& m = free ? *free : *oldest;
    // What the slot held belongs to another figure, so the phase, death and look are reset.
    // Leaving lookReady set would dress the new figure in the old one's colours.
    m.phase = 0;
    m.deathStart = -1;
    m.deathAction = -1;
    m.lookReady = false;
    m.object = const_cast<GameObject*>(obj);
    // Starting from the current position makes the first measured movement zero.
    m.lastPos = obj->transform().position();
    m.lastSeen = time;
    return m;
}

// Reduces animator states, animator flags and physics to one action with its running time. The
// figure's object must exist, while its animator, body, firearm and character may be null.
FigurePose FigureDrawer::PoseOf(const FigureSource& f, double time) {
    FigurePose p;
    const Animator* a = f.animator;
    const std::string empty;
    const std::string& state = a ? a->currentState() : empty;
    // Without an animator the flags read as false and the state is empty, so only the velocity can
    // still choose an action.
    const auto flag = [&](std::string_view name) { return a && a->GetBool(name); };
    const auto inState = [&](std::string_view name) { return state == name; };
    const Vec2 velocity = f.body ? f.body->velocity() : Vec2{};

    static constexpr std::pair<std::string_view, Action> kDeaths[] = {{"DieBack", Action::DieBack},
                                                                      {"DieFront", Action::DieFront},
                                                                      {"DieFrontBend", Action::DieFrontBend},
                                                                      {"LegBreak", Action::LegBreak}};
    bool dead = false;
    // A death counts whether it is the current state or a raised flag. The loop does not stop at a
    // match, so with several raised the last in the table wins.
    for (auto [name, act] : kDeaths)
        if (inState(name) || flag(name)) {
            p.action = act;
            dead = true;
        }
    // The counter is consulted when no particular death is named, and it falls back to the
    // backward fall.
    if (!dead && a && a->GetInteger("Dead") > 0) {
        p.action = Action::DieBack;
        dead = true;
    }
    Memory& m = Remember(f.object, time);
    if (dead) {
        // The start is noted once per kind of death, so actionTime grows from frame to frame. A
        // change to another kind starts the fall again.
        if (m.deathAction != static_cast<int>(p.action)) {
            m.deathAction = static_cast<int>(p.action);
            // A figure whose animator plays the death as a state falls from the state's start.
            bool asState = false;
            for (auto [name, act] : kDeaths)
                if (act == p.action && inState(name)) asState = true;
            // If the clock is at 12.0 and the state has run for 0.3 seconds, the death started at
            // 11.7. With a flag alone there is no such time, and the fall starts on the frame that
            // first sees it.
            m.deathStart = asState ? time - a->stateTime() : time;
        }
        p.actionTime = static_cast<float>(time - m.deathStart);
    } else {
        // Forgetting the death lets a figure that has come back to life fall from the beginning
        // next time.
        m.deathAction = -1;
        const bool air = inState("Jump") || inState("JumpBig") || flag("Jump") || flag("JumpBig");
        // The first match decides, so this order is the priority: being hurt hides an attack, an
        // attack hides a reload, and so on down to running. Sideways speed is tested last and
        // makes a figure walk even when its animator names no walking state.
        if (flag("Hurt") || Contains(state, "Hurt") || Contains(state, "Hit"))
            p.action = Action::Hurt;
        else if (Contains(state, "Slash") || Contains(state, "Jab") || Contains(state, "Attack") ||
                 flag("Attack"))
            p.action = Action::Attack;
        else if (inState("Reload") || flag("Reloading"))
            p.action = Action::Reload;
        else if (air || Contains(state, "Jump"))
            p.action = velocity.y < -0.5f ? Action::Fall : Action::Jump;
        else if (inState("Crouch") || flag("Crouch"))
            p.action = Action::Crouch;
        else if (inState("LookUp") || flag("UseSupply"))
            p.action = Action::LookUp;
        else if (inState("Dash") || flag("RunDash"))
            p.action = Action::Dash;
        else if (inState("Run") || inState("RunBig") || Contains(state, "Walk") || Contains(state, "Run") ||
                 std::fabs(velocity.x) > 0.4f)
            p.action = Action::Run;
        p.actionTime = a ? a->stateTime() : 0;
    }
    if (f.firearm && f.firearm->FireTransform) {
        // The muzzle effect copy under the muzzle is played once per shot.
        flashes_.clear();
        f.firearm->FireTransform->GetComponentsInChildren<ParticleSystem>(flashes_, false);
        // The most recently played system gives the time since the shot. With no systems found,
        // sinceShot keeps its initial value.
        for (const ParticleSystem* ps : flashes_)
            p.sinceShot = std::min(p.sinceShot, static_cast<float>(ps->sinceLastPlay()));
    }
    p.angry = f.character && f.character->expression() == "Angry";
    // The size is taken without its sign, so a figure scaled negatively is judged like any other.
    p.big = std::fabs(f.object->transform().lossyScale().y) > 1.15f || flag("StandBig") || flag("RunBig");
    return p;
}

void FigureDrawer::Draw(Canvas& canvas, const ScreenView& view, const FigureSource& f, double time) {
    const FigurePose pose = PoseOf(f, time);
    // PoseOf has already claimed a slot for this object, so this call finds the same one, with any
    // death start recorded there.
    Memory& mem = Remember(f.object, time);
    // The fallback look is built once and then kept in the slot, so later colour changes on the
    // parts do not show. A figure without a character is taken for a zombie.
    if (!f.look && !mem.lookReady) {
        CopyLook(mem.look, DefaultLook(f.parts, f.character == nullptr));
        mem.lookReady = true;
    }
    const FigureLook& look = f.look ? *f.look : mem.look;
    const bool zombie = look.kind == FigureLook::Kind::Zombie;

    // ---- proportions ------------------------------------------------------------------------
    const float H = std::max(0.2f, look.height);
    // Weapon measures are multiplied by s, so a figure 0.95 tall carries a gun at half size.
    const float s = H / 1.9f;  // weapons are sized for a 1.9 figure
    float w = look.width;
    float headScale = look.headScale;
    switch (look.build) {
        case FigureLook::Build::Slim:
            w *= 0.85f;
            break;
        case FigureLook::Build::Heavy:
            w *= 1.3f;
            break;
        case FigureLook::Build::Small:
            w *= 0.9f;
            headScale *= 1.15f;
            break;
        case FigureLook::Build::Normal:
            break;
    }
    const float footY = -H / 2;
    // Body parts are fractions of the height. Thigh and shin together make 0.44 of it, so a 1.9
    // figure has legs 0.836 long.
    const float thigh = 0.225f * H, shin = 0.215f * H;
    const float torsoLen = 0.32f * H, neck = 0.03f * H;
    const float headR = 0.113f * H * headScale;
    const float upper = 0.16f * H, fore = 0.15f * H;
    // Limbs thicken with the square root of the width: a heavy build at 1.3 has a torso 30 percent
    // wider but limbs only about 14 percent thicker.
    const float armW = 0.08f * H * std::sqrt(w), legW = 0.1f * H * std::sqrt(w);
    const float shoulderW = 0.22f * H * w, hipW = 0.19f * H * w;

    const Vec2 worldPos = f.object->transform().position();
    // Only sideways movement drives the legs, so jumping or falling does not turn the walk cycle.
    const float moved = std::fabs(worldPos.x - mem.lastPos.x);
    mem.lastPos = worldPos;
    mem.lastSeen = time;
    // This is the distance covered by one full cycle of both legs: 2.3 units at a height of 1.9,
    // or 1.61 for a zombie, which therefore takes shorter steps.
    const float stride = 2.3f * H / 1.9f * (zombie ? 0.7f : 1.f);
    if (pose.action == Action::Run || pose.action == Action::Dash) {
        // Tying the phase to distance keeps the feet from sliding. Moving 0.23 units at a stride
        // of 2.3 is a tenth of a cycle, about 0.63 radians. The limit of 2 units contains the jump
        // when a figure is moved far at once.
        mem.phase += std::clamp(moved, 0.f, 2.f) / stride * 2 * kPi;
        if (moved < 1e-4f) mem.phase += 0.05f;  // running on the spot still steps
    }
    const float phase = mem.phase;
    const float t = static_cast<float>(time);

    // ---- pose: angles in degrees, 0 = straight down for limbs, forward positive -------------
    float lean = zombie ? 16 : 2;
    float hipDrop = 0, bob = 0;
    float thighF = 4, thighB = -4, kneeF = 4, kneeB = 4;
    float headTilt = zombie ? -10 : 0;
    float figureRot = 0;  // whole-figure rotation about the feet (falls)
    Vec2 shift;
    float aimLift = 0;        // extra gun angle (reload: down)
    bool armsReach = zombie;  // zombie arms stretch forward
    float reachSwing = 0;
    // The face starts from the kind of figure and its mood, and the hurt and death poses below
    // replace it.
    enum class Face { Calm, Angry, Hurt, Dead, Zombie } face = zombie ? Face::Zombie : Face::Calm;
    if (pose.angry && !zombie) face = Face::Angry;
    const float breathe = std::sin(t * 2 * kPi * 0.7f);

    // The cases set only what differs from the standing values above. Many add to lean instead of
    // assigning it, so a zombie keeps its stoop in these poses.
    switch (pose.action) {
        case Action::Idle:
            bob = breathe * 0.008f * H;
            if (zombie) {
                lean += 3 * std::sin(t * 1.3f);
                reachSwing = 6 * std::sin(t * 1.7f);
            }
            break;
        case Action::Run:
        case Action::Dash: {
            const bool dash = pose.action == Action::Dash;
            const float amp = zombie ? 26 : (dash ? 48 : 38);
            // The legs swing half a cycle apart, so one is forward while the other is back.
            thighF = amp * std::sin(phase);
            thighB = amp * std::sin(phase + kPi);
            // The cosine is positive while the thigh swings forward, and that is when the knee
            // folds to carry the foot through. At phase 0 a running person's front knee bends 74
            // degrees and the back one 12.
            kneeF = 12 + (zombie ? 25 : 62) * std::max(0.f, std::cos(phase));
            kneeB = 12 + (zombie ? 10 : 62) * std::max(0.f, std::cos(phase + kPi));
            bob = std::fabs(std::cos(phase)) * 0.025f * H;
            lean += dash ? 20 : (zombie ? 6 : 8);
            reachSwing = 8 * std::sin(phase);
            break;
        }
        // The knees bend further than the thighs rise, which tucks the feet under the body. With
        // the thigh at 55 and the knee at 85, the front shin points 30 degrees backwards.
        case Action::Jump:
            thighF = 55;
            kneeF = 85;
            thighB = 20;
            kneeB = 70;
            lean += 4;
            break;
        case Action::Fall:
            thighF = 18;
            kneeF = 20;
            thighB = -12;
            kneeB = 14;
            lean -= 2;
            reachSwing = -20;
            break;
        case Action::Crouch:
            hipDrop = 0.24f * H;
            thighF = 80;
            kneeF = 120;
            thighB = 45;
            kneeB = 125;
            lean += 14;
            break;
        case Action::LookUp:
            headTilt = 18;
            lean -= 6;
            break;
        case Action::Reload: {
            aimLift = -28;
            headTilt = -8;
            break;
        }
        case Action::Hurt:
            lean -= 14;
            headTilt = 14;
            face = Face::Hurt;
            thighF = 14;
            kneeF = 20;
            // The push backwards lasts a sixth of a second: it peaks at 0.05 of the height after a
            // twelfth and is back to zero at the end, while the rest of the pose stays.
            shift.x = -0.05f * H * std::sin(std::min(1.f, pose.actionTime * 6) * kPi);
            break;
        case Action::Attack: {
            // The factor rises from 0 to 1 and returns within 0.45 seconds. The arm swing goes
            // from 50 to -40 and back, so a zombie's front arm starts above the horizontal at 132
            // degrees, comes down to 42 and rises again.
            const float k = std::sin(Clamp01(pose.actionTime / 0.45f) * kPi);
            lean += 12 * k;
            reachSwing = 50 - 90 * k;
            thighF = 20 * k;
            thighB = -12 * k;
            break;
        }
        case Action::DieBack:
        case Action::DieFront: {
            // The fall reaches its final pose after kFallSeconds and stays there, however long the
            // figure is dead.
            const float k = EaseOut(pose.actionTime / kFallSeconds);
            const bool back = pose.action == Action::DieBack;
            // The two falls are quarter turns about the feet in opposite directions. The limb
            // angles below scale with the same factor, so the body relaxes as it goes down.
            figureRot = (back ? 90.f : -90.f) * k;
            thighF = (back ? 35.f : 10.f) * k;
            kneeF = 25 * k;
            thighB = -10 * k;
            kneeB = 10 * k;
            headTilt = (back ? 20.f : -20.f) * k;
            reachSwing = back ? -60 * k : 40 * k;
            shift.y = -0.02f * H * k;
            face = Face::Dead;
            break;
        }
        case Action::DieFrontBend: {
            // This death folds the figure over its own legs by bending knees and torso, without
            // turning the whole body.
            const float k = EaseOut(pose.actionTime / kFallSeconds);
            hipDrop = 0.3f * H * k;
            thighF = 85 * k;
            kneeF = 150 * k;
            thighB = 80 * k;
            kneeB = 150 * k;
            lean += 70 * k;
            headTilt = -25 * k;
            reachSwing = -40 * k;
            face = Face::Dead;
            break;
        }
        case Action::LegBreak: {
            const float k = EaseOut(pose.actionTime / kFallSeconds);
            hipDrop = 0.36f * H * k;
            thighF = 70 * k;
            kneeF = -70 * k;  // the knee gives the wrong way
            thighB = 88 * k;
            kneeB = 95 * k;
            lean -= 20 * k;
            figureRot = 18 * k;
            face = Face::Dead;
            break;
        }
    }
    const bool dead = face == Face::Dead;

    // ---- skeleton (figure-local units) ------------------------------------------------------
    const float legLen = thigh + shin;
    const Vec2 hip{0, footY + legLen - hipDrop + bob};
    // The knee angle is subtracted from the thigh's, so a positive value bends the shin backwards
    // and a negative one bends it forwards.
    const auto legEnd = [&](float th, float kn, Vec2& knee, Vec2& foot) {
        knee = hip + Down(th) * thigh;
        foot = knee + Down(th - kn) * shin;
    };
    Vec2 kneeF2, footF, kneeB2, footB;
    legEnd(thighF, kneeF, kneeF2, footF);
    legEnd(thighB, kneeB, kneeB2, footB);
    // Standing feet rest on the ground: lift the whole figure so the lower foot touches it.
    const bool grounded = pose.action != Action::Jump && pose.action != Action::Fall;
    float lift = 0;
    // The shift puts the lower foot at ground level, 0.02 of the height deeper. A figure on the
    // ground therefore stands as high as its lower leg reaches down, and deeply bent legs bring
    // the body down. In the air there is no such shift.
    if (grounded) lift = footY - std::min(footF.y, footB.y) - 0.02f * H;
    const Vec2 L{0, lift};
    const Vec2 hipP = hip + L, kneeFP = kneeF2 + L, footFP = footF + L, kneeBP = kneeB2 + L,
               footBP = footB + L;
    // The lean is passed on in part: the torso takes all of it, the neck 0.6 and the head half
    // plus its own tilt. A standing zombie leans 16 degrees, but its head ends at 8 - 10 = -2,
    // almost upright.
    const Vec2 shoulder = hipP + Up(lean) * torsoLen;
    const Vec2 neckTop = shoulder + Up(lean * 0.6f + headTilt * 0.3f) * neck;
    const Vec2 head = neckTop + Up(lean * 0.5f + headTilt) * (headR * 0.92f);

    // ---- the weapon -------------------------------------------------------------------------
    const Firearm* gun = f.firearm;
    const WeaponShape ws = ShapeOf(gun ? gun->Params.Type : FirearmType::Unknown);
    const float gunLen = ws.length * s;
    Vec2 muzzle, aim{1, 0};
    const Pose objPose = f.object->transform().worldPose();
    // Undoes the object's position, rotation and scale in that order. With a mirrored object the
    // negative scale turns x around, so in local units the figure faces +x whichever way it looks
    // on screen. A zero scale is left out of the division.
    const auto toLocal = [&](Vec2 world) {
        Vec2 d = Rotate(world - objPose.position, -objPose.rotation);
        return Vec2{objPose.scale.x != 0 ? d.x / objPose.scale.x : d.x,
                    objPose.scale.y != 0 ? d.y / objPose.scale.y : d.y};
    };
    bool haveMuzzle = false;
    if (gun && gun->FireTransform && !dead) {
        const Transform& ft = gun->FireTransform->transform();
        muzzle = toLocal(ft.position());
        // A second point one unit ahead of the muzzle is converted too, so that the direction
        // passes through the same mirroring and scaling as the position.
        const Vec2 tipAhead = toLocal(ft.TransformPoint({1, 0}));
        aim = Norm(tipAhead - muzzle);
        // A muzzle more than four figure heights away is not believed, and the gun is then placed
        // from the shoulder instead.
        haveMuzzle = std::fabs(muzzle.x) < 4 * H && std::fabs(muzzle.y) < 4 * H;
        // The gun is held at the chest, whatever height the placeholder parts put the muzzle at:
        // the barrel keeps its direction and its reach forward.
        const float chest = shoulder.y - 0.05f * H;
        // This is how far the barrel line climbs between shoulder and muzzle. Aiming along (0.8,
        // 0.6) with the muzzle 1 unit ahead gives 0.75. The floor of 0.2 keeps a nearly vertical
        // aim from producing a huge value.
        const float lift = aim.y / std::max(0.2f, aim.x) * (muzzle.x - shoulder.x);
        // The authored height survives only within a narrow band around the chest line, from 0.05
        // of the height below it to 0.02 above.
        muzzle.y = std::clamp(muzzle.y, chest + lift - 0.05f * H, chest + lift + 0.02f * H);
    }
    if (!haveMuzzle) {
        aim = Norm(Vec2{std::cos(aimLift * kDeg), std::sin(aimLift * kDeg)});
        muzzle = shoulder + Vec2{0.05f * H, -0.02f * H} + aim * (gunLen + ws.gripU * s + upper * 0.9f);
    } else if (aimLift != 0) {
        // Reloading: the gun tips down about the grip.
        const Vec2 grip = muzzle + aim * (ws.gripU * s);
        // The grip is fixed before the turn and the muzzle is worked out from it afterwards, so
        // the trigger hand stays put while the barrel drops by 28 degrees.
        aim = Rotate(aim, aimLift);
        muzzle = grip - aim * (ws.gripU * s);
    }
    // Recoil pushes the gun back along the barrel just after a shot.
    const float recoil = pose.sinceShot < kRecoilSeconds ? (1 - pose.sinceShot / kRecoilSeconds) : 0;
    // Right after a shot the gun sits 0.07 of the height further back, and halfway through
    // kRecoilSeconds it sits 0.035. The hands are derived from the muzzle below, so the arms
    // follow the kick.
    muzzle = muzzle - aim * (recoil * 0.07f * H);
    const Vec2 n = Perp(aim);
    // Both hands sit slightly below the barrel line. For a level gun n points up, so subtracting
    // it moves them down.
    const Vec2 gripPt = muzzle + aim * (ws.gripU * s) - n * (0.05f * s);
    const Vec2 forePt = muzzle + aim * (ws.foreU * s) - n * (0.04f * s);
    // A dead figure drops out of the gun pose: no weapon is drawn and the arms hang or reach
    // instead.
    const bool holds = gun != nullptr && !dead;

    // ---- arms -------------------------------------------------------------------------------
    const Vec2 shoulderF = shoulder - Up(lean) * (0.03f * H) + Vec2{0.02f * H, 0};
    const Vec2 shoulderB = shoulder - Up(lean) * (0.03f * H) - Vec2{0.03f * H, 0};
    Vec2 handF, handB;
    if (holds) {
        handF = gripPt;
        // A fore position of 0 marks a one-handed gun, and the other arm then hangs and swings a
        // little with the body.
        if (ws.foreU != 0) {
            handB = forePt;
        } else {
            handB = shoulderB + Down(-10 + reachSwing * 0.5f) * (upper + fore * 0.9f);
        }
        if (pose.action == Action::Reload) {
            // The free hand goes down to the magazine and back.
            const float k = std::sin(Clamp01(pose.actionTime / 1.2f) * 2 * kPi);
            // The sine passes through a whole cycle in 1.2 seconds. Its size moves the hand down
            // twice, at 0.3 and 0.9 seconds, and its sign moves it backwards the first time and
            // forwards the second.
            handB = forePt - n * (0.12f * H * std::fabs(k)) - aim * (0.1f * H * k);
        }
    } else if (armsReach) {
        // The arms point almost straight ahead, at 82 and 74 degrees, and the swing is added to
        // one and taken from the other so that they move against each other.
        handF = shoulderF + Down(82 + reachSwing) * (upper + fore * 0.95f);
        handB = shoulderB + Down(74 - reachSwing) * (upper + fore * 0.95f);
    } else {
        // The arms hang close to straight down and swing in opposite directions. The reach stays
        // below the full arm length, which leaves the elbows slightly bent.
        handF = shoulderF + Down(-reachSwing * 0.8f + 8) * (upper + fore * 0.92f);
        handB = shoulderB + Down(reachSwing * 0.8f - 8) * (upper + fore * 0.92f);
    }
    // The bend direction is mostly downwards, so the elbows drop below the line from shoulder to
    // hand.
    const Vec2 elbowF = Joint(shoulderF, handF, upper, fore, {0.3f, -1});
    const Vec2 elbowB = Joint(shoulderB, handB, upper, fore, {0.1f, -1});

    // ---- pen ----------------------------------------------------------------------------------
    Xform xf;
    xf.view = &view;
    xf.pose = objPose;
    xf.pivot = {0, footY};
    xf.rot = figureRot;
    xf.shift = shift;
    // Lengths are scaled by the size of the vertical scale without its sign, since a mirrored
    // figure must not get negative widths.
    xf.ppu = view.PixelsPerUnit(false) * std::fabs(objPose.scale.y);
    // The outline follows the figure's size but stays at least one pixel wide, so small or distant
    // figures keep their edge.
    const float outline = std::max(1.0f, xf.Px(0.012f * H));
    Painter pen(canvas, xf, outline);

    const Color skin = look.skin;
    const Color shirt = look.shirt;
    const Color pants = look.pants;
    const Color shoes = look.shoes;
    // Parts on the far side are darkened by 22 percent, which separates them from the near limbs
    // of the same colour.
    const auto back = [](Color c) { return Shade(c, -0.22f); };

    // Powered up: a pulsing aura behind the figure.
    if (pose.big && !dead) {
        // The pulse swings between 0.5 and 1 and scales the radius. The aura is painted before the
        // body, so the figure covers its middle.
        const float pulse = 0.75f + 0.25f * std::sin(t * 9);
        pen.Glow(shoulder - Vec2{0, 0.1f * H}, 0.95f * H * pulse,
                 WithAlpha(Mix(look.accent, {1, 0.9f, 0.3f, 1}, 0.5f), 0.45f));
    }
    // A dead figure bleeds into a growing pool.
    if (dead && zombie) {
        // The pool appears 0.3 seconds after the death began and reaches full size at 1.8 seconds.
        // Only zombies leave one.
        const float k = Clamp01((pose.actionTime - 0.3f) / 1.5f);
        if (k > 0)
            pen.Ellipse({0.1f * H, footY + 0.01f}, 0.5f * H * k, 0.05f * H * k, 0,
                        {0.45f, 0.02f, 0.03f, 0.85f});
    }

    const auto shoe = [&](Vec2 knee, Vec2 foot, Color c) {
        const Vec2 d = Norm(foot - knee);
        const Vec2 fwd = Norm(Vec2{-d.y, d.x} * -1.f);  // along the foot, pointing forward
        Vec2 along{std::fabs(fwd.x) > 0.01f ? fwd.x : 1.f, fwd.y};
        // The shoe has to point the way the figure faces, whichever side of the shin the
        // perpendicular came out on. For a vertical shin it comes out as (-1, 0) and is turned to
        // (1, 0).
        if (along.x < 0) along = along * -1.f;
        pen.Ellipse(foot + along * (0.035f * H) - Vec2{0, 0.01f * H}, 0.07f * H, 0.038f * H,
                    std::atan2(along.y, along.x) / kDeg, c, true);
    };

    // Back leg and arm.
    pen.Limb(hipP, kneeBP, legW, back(pants));
    pen.Limb(kneeBP, footBP, legW * 0.92f, back(pants));
    shoe(kneeBP, footBP, back(shoes));
    pen.Limb(shoulderB, elbowB, armW, back(shirt));
    // Zombies have bare forearms, while people wear sleeves down to the hand.
    pen.Limb(elbowB, handB, armW * 0.9f, back(zombie ? skin : shirt));
    pen.Disc(handB, armW * 0.62f, back(skin));

    // Torso.
    {
        // side is at right angles to the spine and points forward: an upright figure has up = (0,
        // 1) and side = (1, 0). Building the torso and its details from these two makes them lean
        // together.
        const Vec2 up = Up(lean), side{up.y, -up.x};
        const Vec2 hb = hipP - side * (hipW / 2) - up * (0.02f * H),
                   hf = hipP + side * (hipW / 2) - up * (0.02f * H);
        const Vec2 sb = shoulder - side * (shoulderW / 2), sf = shoulder + side * (shoulderW / 2);
        const Vec2 torso[] = {hb, hf, sf + up * (-0.01f * H), shoulder + up * (0.03f * H), sb};
        pen.PolyOutlined(torso, 5, shirt);
        // The belly is an extra ellipse pushed towards the front, drawn over the torso and without
        // an outline.
        if (look.build == FigureLook::Build::Heavy)
            pen.Ellipse(hipP + up * (torsoLen * 0.35f) + side * (hipW * 0.35f), hipW * 0.45f, torsoLen * 0.3f,
                        90 - lean, Shade(shirt, 0.05f));
        // Stripe and belt in the accent colour.
        const Vec2 stripe[] = {hb + up * (torsoLen * 0.55f), hf + up * (torsoLen * 0.55f),
                               hf + up * (torsoLen * 0.63f), hb + up * (torsoLen * 0.63f)};
        if (!zombie) pen.Poly(stripe, WithAlpha(look.accent, 0.85f));
        const Vec2 belt[] = {hb, hf, hf + up * (0.04f * H), hb + up * (0.04f * H)};
        pen.Poly(belt, Shade(pants, -0.35f));
        // Torn clothes.
        if (look.decay > 0.05f) {
            const float d = look.decay;
            // One corner of the hole climbs with the decay, from 0.45 of the torso's length
            // towards 0.75, so more skin shows as the decay grows.
            const Vec2 tear[] = {hipP + up * (torsoLen * 0.45f) + side * (hipW * 0.1f),
                                 hipP + up * (torsoLen * (0.45f + 0.3f * d)) + side * (hipW * 0.45f),
                                 hipP + up * (torsoLen * 0.3f) + side * (hipW * 0.5f),
                                 hipP + up * (torsoLen * 0.2f) + side * (hipW * 0.15f)};
            pen.Poly(tear, Shade(skin, -0.25f));
            for (int i = 0; i < 4; ++i) {
                // The four rags are spread from one side of the hip to the other, at -0.5, -0.17,
                // 0.17 and 0.5 of its width, and hang lower with more decay.
                const float u = -0.5f + i / 3.f;
                const Vec2 a0 = hipP + side * (hipW * u) - up * (0.02f * H);
                const Vec2 tri[] = {a0 - side * (0.02f * H), a0 + side * (0.02f * H),
                                    a0 - up * (0.05f * H * d) + side * (0.005f * H)};
                pen.Poly(tri, shirt);
            }
            // The wound needs a decay above 0.3; the fallback zombie look has 0.6 and therefore
            // shows it.
            if (d > 0.3f)
                pen.Disc(shoulder - up * (torsoLen * 0.3f) + side * (shoulderW * 0.2f), 0.025f * H,
                         {0.55f, 0.05f, 0.06f, 1}, false);
        }
    }

    // Front leg.
    pen.Limb(hipP, kneeFP, legW, pants);
    pen.Limb(kneeFP, footFP, legW * 0.92f, pants);
    shoe(kneeFP, footFP, shoes);

    // Head: hair and headwear behind, the face, then what sits on top.
    const float r = headR;
    const float headAngle = lean * 0.5f + headTilt;
    // Head coordinates use the head's radius as the unit, with x towards the face and y towards
    // the crown, and turn with the head. The point (0.5, 0.14) is an eye; values beyond 1 stick
    // out of the skull.
    const auto H2 = [&](float x, float y) { return head + Rotate({x * r, y * r}, headAngle); };
    const Color hair = look.hairColor;
    // These shapes are painted before the skin, so the head disc covers their front and leaves
    // hair visible at the back and around the rim.
    switch (look.hair) {
        case FigureLook::Hair::Afro:
            pen.Disc(H2(-0.15f, 0.3f), r * 1.42f, hair);
            break;
        case FigureLook::Hair::Long: {
            const Vec2 back[] = {H2(-1.05f, 0.3f), H2(-0.2f, 0.3f), H2(-0.3f, -1.7f), H2(-1.1f, -1.55f)};
            pen.PolyOutlined(back, 4, hair);
            pen.Disc(H2(-0.1f, 0.12f), r * 1.05f, hair);
            break;
        }
        case FigureLook::Hair::Ponytail:
            pen.Limb(H2(-0.85f, 0.35f), H2(-1.55f, -0.55f), r * 0.36f, hair);
            pen.Disc(H2(-0.1f, 0.12f), r * 1.04f, hair);
            break;
        case FigureLook::Hair::Short:
        case FigureLook::Hair::Mohawk:
            pen.Disc(H2(-0.12f, 0.1f), r * 1.03f, hair);
            break;
        case FigureLook::Hair::None:
        case FigureLook::Hair::Bald:
            break;
    }
    if (look.headwear == FigureLook::Headwear::Hood)
        pen.Disc(H2(-0.18f, 0.05f), r * 1.32f, Shade(shirt, -0.1f));
    // Neck and head.
    pen.Limb(shoulder, neckTop, 0.07f * H, skin);
    // Painted over the back hair and the hood; the features and the front hair below must come
    // after it.
    pen.Disc(head, r, skin);
    pen.Disc(H2(-0.12f, -0.05f), r * 0.2f, Shade(skin, -0.15f), false);  // ear
    // Nose.
    {
        const Vec2 nose[] = {H2(0.9f, 0.08f), H2(1.13f, -0.12f), H2(0.88f, -0.2f)};
        pen.Poly(nose, Shade(skin, -0.08f));
    }
    // Hair on top.
    if (look.hair == FigureLook::Hair::Short || look.hair == FigureLook::Hair::Long ||
        look.hair == FigureLook::Hair::Ponytail || look.hair == FigureLook::Hair::Afro)
        pen.Band(head + Rotate({0, 0}, 0), r * 0.78f, r * 1.06f, 35 + headAngle, 195 + headAngle, hair,
                 Rotate({0.05f * r, 0.32f * r}, headAngle));
    if (look.hair == FigureLook::Hair::Mohawk)
        for (int i = 0; i < 5; ++i) {
            // Five spikes stand 24 degrees apart, from 55 degrees above the face direction to 151
            // at the back.
            const float a = (55 + i * 24 + headAngle) * kDeg;
            const Vec2 base = head + Vec2{std::cos(a), std::sin(a)} * (r * 0.9f);
            const Vec2 tip = head + Vec2{std::cos(a), std::sin(a)} * (r * 1.55f);
            const Vec2 side = Perp(Vec2{std::cos(a), std::sin(a)}) * (r * 0.18f);
            const Vec2 spike[] = {base - side, base + side, tip};
            pen.Poly(spike, hair);
        }
    if (look.hair == FigureLook::Hair::Bald)
        pen.Ellipse(H2(-0.1f, 0.62f), r * 0.35f, r * 0.12f, 10, Shade(skin, 0.35f));
    if (look.beard) {
        const Vec2 beard[] = {H2(-0.25f, -0.2f), H2(0.05f, -0.35f), H2(0.85f, -0.42f),
                              H2(0.8f, -0.78f),  H2(0.3f, -1.08f),  H2(-0.15f, -0.8f)};
        pen.Poly(beard, hair);
    }

    // Face.
    const Color eyeWhite = zombie ? Color{0.9f, 0.92f, 0.7f, 1} : look.eyes;
    switch (face) {
        case Face::Dead:
            // Two crossed strokes stand for the closed eye. The same face serves dead people and
            // dead zombies.
            pen.Segment(H2(0.28f, 0.02f), H2(0.62f, 0.34f), r * 0.09f, {0.1f, 0.05f, 0.05f, 1});
            pen.Segment(H2(0.28f, 0.34f), H2(0.62f, 0.02f), r * 0.09f, {0.1f, 0.05f, 0.05f, 1});
            pen.Ellipse(H2(0.58f, -0.45f), r * 0.18f, r * 0.1f, headAngle, {0.25f, 0.02f, 0.05f, 1});
            pen.Ellipse(H2(0.62f, -0.56f), r * 0.09f, r * 0.12f, headAngle, {0.85f, 0.35f, 0.4f, 1});
            break;
        case Face::Hurt:
            pen.Segment(H2(0.3f, 0.26f), H2(0.62f, 0.14f), r * 0.08f, {0.1f, 0.05f, 0.05f, 1});
            pen.Segment(H2(0.3f, 0.02f), H2(0.62f, 0.14f), r * 0.08f, {0.1f, 0.05f, 0.05f, 1});
            pen.Ellipse(H2(0.6f, -0.42f), r * 0.16f, r * 0.2f, headAngle, {0.3f, 0.05f, 0.05f, 1});
            break;
        case Face::Zombie: {
            // The glow goes down first so that the eye, pupil and heavy brow stay sharp on top of
            // it.
            pen.Glow(H2(0.5f, 0.14f), r * 0.55f, WithAlpha(look.eyes, 0.5f));
            pen.Ellipse(H2(0.5f, 0.14f), r * 0.17f, r * 0.15f, headAngle, eyeWhite);
            pen.Disc(H2(0.52f, 0.13f), r * 0.08f, look.eyes, false);
            pen.Segment(H2(0.25f, 0.42f), H2(0.72f, 0.3f), r * 0.1f, Shade(skin, -0.6f));
            const Vec2 mouth[] = {H2(0.3f, -0.32f), H2(0.82f, -0.3f), H2(0.78f, -0.62f), H2(0.35f, -0.58f)};
            pen.Poly(mouth, {0.2f, 0.03f, 0.05f, 1});
            for (int i = 0; i < 3; ++i) {
                const float x = 0.4f + i * 0.14f;
                // Each tooth is a small triangle hanging from the upper edge of the mouth, with
                // its top corners 0.09 apart and its tip midway between them.
                const Vec2 tooth[] = {H2(x, -0.31f), H2(x + 0.09f, -0.31f), H2(x + 0.045f, -0.43f)};
                pen.Poly(tooth, {0.92f, 0.9f, 0.75f, 1});
            }
            if (look.decay > 0.3f) pen.Disc(H2(-0.35f, 0.45f), r * 0.2f, {0.5f, 0.1f, 0.1f, 1}, false);
            break;
        }
        case Face::Angry:
        case Face::Calm: {
            pen.Ellipse(H2(0.48f, 0.14f), r * 0.17f, r * 0.21f, headAngle, eyeWhite);
            pen.Disc(H2(0.56f, 0.12f), r * 0.09f, {0.12f, 0.1f, 0.1f, 1}, false);
            const Color brow = Shade(look.hairColor, -0.2f);
            if (face == Face::Angry) {
                // The angry brow slopes down towards the nose, from 0.5 to 0.34, while the calm
                // one is almost level.
                pen.Segment(H2(0.22f, 0.5f), H2(0.72f, 0.34f), r * 0.12f, brow);
                const Vec2 teeth[] = {H2(0.36f, -0.36f), H2(0.78f, -0.34f), H2(0.76f, -0.52f),
                                      H2(0.38f, -0.54f)};
                pen.PolyOutlined(teeth, 4, {0.96f, 0.96f, 0.92f, 1});
            } else {
                pen.Segment(H2(0.24f, 0.44f), H2(0.7f, 0.46f), r * 0.1f, brow);
                pen.Segment(H2(0.4f, -0.42f), H2(0.74f, -0.36f), r * 0.08f, {0.45f, 0.15f, 0.15f, 1});
            }
            break;
        }
    }
    // Glasses come after the face so that the dark lens hides the eye, whatever expression was
    // drawn.
    if (look.glasses) {
        const Vec2 lens[] = {H2(0.25f, 0.3f), H2(0.82f, 0.3f), H2(0.78f, 0.0f), H2(0.3f, -0.02f)};
        pen.Poly(lens, {0.05f, 0.05f, 0.08f, 0.95f});
        pen.Segment(H2(0.25f, 0.22f), H2(-0.12f, 0.1f), r * 0.07f, {0.05f, 0.05f, 0.08f, 1});
    }
    if (look.scar) pen.Segment(H2(0.2f, -0.05f), H2(0.55f, -0.25f), r * 0.06f, {0.75f, 0.35f, 0.35f, 1});

    // Headwear on top.
    const Color hat = look.accent;
    // Headwear is painted last on the head and covers hair and brow where they overlap. Apart from
    // the hood, which matches the shirt, it takes the accent colour.
    switch (look.headwear) {
        case FigureLook::Headwear::Cap: {
            pen.Band(head, r * 0.62f, r * 1.08f, 8 + headAngle, 185 + headAngle, hat,
                     Rotate({0, 0.45f * r}, headAngle));
            const Vec2 brim[] = {H2(0.45f, 0.58f), H2(1.5f, 0.42f), H2(1.48f, 0.3f), H2(0.5f, 0.4f)};
            pen.PolyOutlined(brim, 4, Shade(hat, -0.15f));
            break;
        }
        case FigureLook::Headwear::Beanie:
            pen.Band(head, r * 0.5f, r * 1.12f, 0 + headAngle, 180 + headAngle, hat,
                     Rotate({0, 0.5f * r}, headAngle));
            pen.Band(head, r * 0.85f, r * 1.12f, 0 + headAngle, 180 + headAngle, Shade(hat, -0.2f),
                     Rotate({0, 0.2f * r}, headAngle));
            pen.Disc(H2(-0.1f, 1.12f), r * 0.2f, Shade(hat, 0.2f));
            break;
        case FigureLook::Headwear::Hood:
            // The second part of the hood: the first disc lies behind the head, and this rim goes
            // around its outside from 30 to 250 degrees, leaving the face open.
            pen.Band(head, r * 1.0f, r * 1.32f, 30 + headAngle, 250 + headAngle, Shade(shirt, -0.1f));
            break;
        case FigureLook::Headwear::Bandana:
            pen.Band(head, r * 0.82f, r * 1.06f, 20 + headAngle, 190 + headAngle, hat,
                     Rotate({0, 0.22f * r}, headAngle));
            pen.Limb(H2(-0.9f, 0.35f), H2(-1.45f, 0.05f), r * 0.2f, hat);
            break;
        case FigureLook::Headwear::Helmet:
            pen.Band(head, r * 0.4f, r * 1.18f, -5 + headAngle, 185 + headAngle, hat,
                     Rotate({0, 0.55f * r}, headAngle));
            pen.Segment(H2(-1.1f, 0.05f), H2(1.15f, 0.05f), r * 0.14f, Shade(hat, -0.3f));
            break;
        case FigureLook::Headwear::Hat: {
            const Vec2 crown[] = {H2(-0.7f, 0.6f), H2(0.75f, 0.6f), H2(0.6f, 1.35f), H2(-0.6f, 1.35f)};
            pen.PolyOutlined(crown, 4, hat);
            pen.Segment(H2(-1.35f, 0.58f), H2(1.4f, 0.58f), r * 0.16f, Shade(hat, -0.25f));
            break;
        }
        case FigureLook::Headwear::None:
            break;
    }

    // Weapon, then the front arm over it.
    if (holds) {
        const Color metal{0.2f, 0.21f, 0.23f, 1}, dark{0.1f, 0.1f, 0.11f, 1}, wood{0.45f, 0.27f, 0.13f, 1};
        // Weapon coordinates have their origin at the muzzle: u runs along the barrel and is
        // negative towards the butt, and v is positive on the upper side of a level gun. Because
        // the muzzle already includes aim and recoil, the whole gun moves with it.
        const auto G = [&](float u, float v) { return muzzle + aim * (u * s) + n * (v * s); };
        const auto box = [&](float u0, float u1, float v0, float v1, Color c) {
            const Vec2 q[] = {G(u0, v0), G(u1, v0), G(u1, v1), G(u0, v1)};
            pen.PolyOutlined(q, 4, c);
        };
        // Within a case, later boxes cover earlier ones. The positions must agree with the grip
        // and fore values in ShapeOf, or the hands will miss the parts they hold.
        switch (gun->Params.Type) {
            case FirearmType::Shotgun:
                box(-0.62f, 0, -0.028f, 0.028f, metal);
                box(-0.45f, -0.2f, -0.085f, -0.028f, wood);
                box(-0.8f, -0.6f, -0.07f, 0.05f, dark);
                {
                    const Vec2 stock[] = {G(-0.8f, 0.04f), G(-0.8f, -0.07f), G(-1.15f, -0.13f),
                                          G(-1.15f, 0.03f)};
                    pen.PolyOutlined(stock, 4, wood);
                }
                break;
            case FirearmType::Revolver:
                box(-0.3f, 0, -0.025f, 0.035f, metal);
                pen.Ellipse(G(-0.34f, 0), 0.075f * s, 0.06f * s, std::atan2(aim.y, aim.x) / kDeg, dark, true);
                box(-0.46f, -0.28f, -0.04f, 0.05f, metal);
                {
                    const Vec2 grip[] = {G(-0.46f, -0.02f), G(-0.38f, -0.04f), G(-0.45f, -0.22f),
                                         G(-0.55f, -0.2f)};
                    pen.PolyOutlined(grip, 4, wood);
                }
                break;
            // An unknown type is drawn as a pistol, in keeping with the measures ShapeOf returns
            // for it.
            case FirearmType::AutomaticPistol:
            case FirearmType::Unknown:
                box(-0.42f, 0, -0.005f, 0.055f, metal);
                box(-0.42f, -0.08f, -0.045f, -0.005f, dark);
                {
                    const Vec2 grip[] = {G(-0.42f, -0.03f), G(-0.32f, -0.04f), G(-0.36f, -0.22f),
                                         G(-0.46f, -0.21f)};
                    pen.PolyOutlined(grip, 4, dark);
                }
                break;
            case FirearmType::UZI:
            case FirearmType::SMG: {
                const bool smg = gun->Params.Type == FirearmType::SMG;
                box(-0.08f, 0, -0.018f, 0.018f, dark);
                // The two share their layout; the SMG has a longer body and an extra bar behind it
                // that reaches back to its full length of 0.8.
                box(smg ? -0.62f : -0.5f, -0.08f, -0.055f, 0.05f, metal);
                box(-0.3f, -0.22f, -0.06f, -0.3f, dark);
                box(-0.52f, -0.44f, -0.05f, -0.2f, dark);
                if (smg) box(-0.8f, -0.62f, -0.02f, 0.02f, dark);
                break;
            }
            case FirearmType::RocketLauncher:
                box(-1.2f, 0, -0.09f, 0.09f, {0.3f, 0.38f, 0.22f, 1});
                box(-0.7f, -0.6f, -0.09f, -0.25f, dark);
                box(-0.45f, -0.35f, 0.09f, 0.16f, dark);
                break;
            case FirearmType::Rifle:
            case FirearmType::AssaultRifle:
            case FirearmType::SniperRifle: {
                const bool sniper = gun->Params.Type == FirearmType::SniperRifle;
                const bool wooden = gun->Params.Type == FirearmType::Rifle;
                box(-0.38f, 0, -0.02f, 0.02f, dark);
                box(-0.82f, -0.32f, -0.06f, 0.06f, metal);
                box(-0.58f, -0.32f, -0.055f, 0.05f, wooden ? wood : Shade(metal, 0.12f));
                if (gun->Params.Type == FirearmType::AssaultRifle) {
                    const Vec2 mag[] = {G(-0.64f, -0.06f), G(-0.52f, -0.06f), G(-0.46f, -0.3f),
                                        G(-0.6f, -0.32f)};
                    // While reloading, the magazine is missing for the first 0.7 seconds of each
                    // 1.2 second round and then reappears. The length of the round matches the
                    // movement of the free hand above.
                    if (pose.action != Action::Reload || std::fmod(pose.actionTime, 1.2f) > 0.7f)
                        pen.PolyOutlined(mag, 4, dark);
                }
                {
                    const Vec2 grip[] = {G(-0.8f, -0.05f), G(-0.72f, -0.05f), G(-0.76f, -0.2f),
                                         G(-0.85f, -0.19f)};
                    pen.PolyOutlined(grip, 4, dark);
                    const Vec2 stock[] = {G(-0.82f, 0.04f), G(-0.82f, -0.06f), G(-ws.length, -0.11f),
                                          G(-ws.length, 0.03f)};
                    // The stock is wooden for the rifle and the assault rifle and dark for the
                    // sniper rifle. It ends at the weapon's own length, so one outline fits all
                    // three.
                    pen.PolyOutlined(stock, 4, wooden || !sniper ? wood : dark);
                }
                if (sniper) {
                    box(-0.78f, -0.45f, 0.07f, 0.14f, dark);
                    pen.Disc(G(-0.45f, 0.105f), 0.035f * s, {0.4f, 0.8f, 1, 1}, false);
                }
                break;
            }
        }
        if (gun->Params.LoadType == LoadType::Lamp)
            pen.Disc(G(-0.5f * ws.length, 0.08f), 0.03f * s, gun->lampColor, true);
        // Muzzle flash: a star ahead of the barrel that shrinks away over a few frames.
        if (pose.sinceShot < kFlashSeconds) {
            // The flash shrinks from full size to 0.6 of it over its short life, and the glow
            // around it fades to nothing over the same time.
            const float k = 1 - pose.sinceShot / kFlashSeconds;
            const float big = (gun->Params.Type == FirearmType::Shotgun ? 1.3f : 1.f) * s * (0.6f + 0.4f * k);
            const Vec2 centre = muzzle + aim * (0.16f * big);
            pen.Glow(centre, 0.55f * big, {1, 0.8f, 0.3f, 0.55f * k});
            Vec2 star[16];
            for (int i = 0; i < 16; ++i) {
                const float a = i * 2 * kPi / 16;
                // Odd points lie close to the centre at 0.07, and even ones alternate between 0.3
                // and 0.18, which makes eight spikes of two lengths. The factor 1.6 below
                // stretches the star along the barrel, so the spike ahead reaches 0.48.
                const float rr = (i % 2 == 0 ? (i % 4 == 0 ? 0.3f : 0.18f) : 0.07f) * big;
                const Vec2 dir = aim * std::cos(a) * 1.6f + n * std::sin(a);
                star[i] = centre + dir * rr;
            }
            pen.Poly(star, 16, {1, 0.55f, 0.1f, 0.95f});
            pen.Disc(centre, 0.07f * big, {1, 1, 0.85f, 1}, false);
        }
    }
    // The near arm comes last so that its hand closes over the grip. Its end points were computed
    // from the same muzzle as the gun, so hand and grip stay together under aim and recoil.
    pen.Limb(shoulderF, elbowF, armW, shirt);
    pen.Limb(elbowF, handF, armW * 0.9f, zombie ? skin : shirt);
    pen.Disc(handF, armW * 0.62f, skin);
}

}  // namespace zs::sdl

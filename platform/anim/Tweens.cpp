/*
 * Interpolates positions, scales, revealed text and floats over time. The factory methods fill in
 * a Tween and pass it to Add, which keeps one shared reference in the list and returns another in
 * a handle, so a handle can outlive the list entry. Update advances the live tweens: the first
 * step reads the start value, later ones count loops and write the result to the target. Ending a
 * tween only clears its alive flag. Entries are erased once no update is running, because erasing
 * during a pass would shift the indices it walks.
 */
#include "platform/anim/Tweens.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/ui/UIManager.h"

namespace zs {

float Evaluate(Ease e, float t) {
    t = Clamp01(t);
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            const float u = 1 - t;
            return 1 - 4 * u * u * u;
        }
        // Overshoots before settling: at t = 0.5, u is -0.5 and the result is about 1.088, so
        // users of the eased value must cope with more than 1.
        case Ease::OutBack: {
            constexpr float s = 1.70158f;
            const float u = t - 1;
            return 1 + u * u * ((s + 1) * u + s);
        }
    }
    return t;
}

namespace {

// A tag is '<', an optional '/', a letter, then anything up to '>' without '<' or a line break.
// Anything else starting with '<' is an ordinary character ("a < b").
size_t TagLength(std::string_view s, size_t i) {
    if (s[i] != '<') return 0;
    size_t j = i + 1;
    if (j < s.size() && s[j] == '/') ++j;
    // The cast matters because isalpha is undefined for negative values, which bytes of non-ASCII
    // text can be where char is signed.
    if (j >= s.size() || !std::isalpha(static_cast<unsigned char>(s[j]))) return 0;
    for (; j < s.size(); ++j) {
        if (s[j] == '>') return j - i + 1;
        if (s[j] == '<' || s[j] == '\n') return 0;
    }
    // A tag that is never closed counts as ordinary text, so its characters are shown and counted.
    return 0;
}

// Bytes of the UTF-8 code point starting at `i` (a stray continuation byte counts alone).
size_t CharLength(std::string_view s, size_t i) {
    // Starting past byte i makes the result at least 1, so the loops that step by it advance even
    // on malformed text.
    size_t j = i + 1;
    while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
    return j - i;
}

}  // namespace

// Steps through the text exactly as RichTextPrefix does, so the two agree on counts: "<b>Hi</b>"
// has 2 visible characters.
int RichTextVisibleLength(std::string_view text) {
    int n = 0;
    for (size_t i = 0; i < text.size();) {
        if (size_t tag = TagLength(text, i)) {
            i += tag;
            continue;
        }
        i += CharLength(text, i);
        ++n;
    }
    return n;
}

std::string RichTextPrefix(std::string_view text, int visible) {
    if (visible <= 0) return {};
    size_t i = 0;
    int shown = 0;
    while (i < text.size()) {
        if (size_t tag = TagLength(text, i)) {
            i += tag;
            continue;
        }
        // Tested after the tag skip, so tags right behind the last visible character are still
        // included: "<b>Hi</b>!" cut to 2 gives "<b>Hi</b>", while cut to 1 it gives "<b>H" with
        // the tag left open.
        if (shown == visible) break;
        i += CharLength(text, i);
        ++shown;
    }
    return std::string(text.substr(0, i));
}

class Tween {
  public:
    enum class Kind { MoveX, Move, Scale, Text, Float };

    Kind kind = Kind::Float;
    Ref<Object> target;
    // Used only as an address for Kill to compare, as is ownerObject; whether the target still
    // exists is asked of the Ref above.
    const Object* targetRaw = nullptr;
    const GameObject* ownerObject = nullptr;  // the object a component target sits on
    Transform* transform = nullptr;           // lives as long as the target object
    Text* label = nullptr;
    std::string toText;
    int textLength = 0;
    std::function<void(float)> setter;

    float from[2] = {0, 0}, to[2] = {0, 0};
    bool startedUp = false;
    double duration = 0, elapsed = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    int loopIndex = 0;
    std::function<void()> onComplete;
    bool alive = true;

    void Startup() {
        startedUp = true;
        switch (kind) {
            case Kind::MoveX:
                from[0] = transform->localPosition().x;
                break;
            case Kind::Move:
                from[0] = transform->localPosition().x;
                from[1] = transform->localPosition().y;
                break;
            case Kind::Scale:
                from[0] = transform->localScale().x;
                from[1] = transform->localScale().y;
                break;
            // A reveal counts up from zero characters and a float tween was given its start on
            // creation, so neither reads its target here.
            case Kind::Text:
            case Kind::Float:
                break;
        }
    }

    /// Writes the value at linear fraction `raw` of the current loop.
    void Apply(double raw) {
        const float r = static_cast<float>(std::clamp(raw, 0.0, 1.0));
        // Loops count from 0, so the odd indices are the second, fourth and so on. They run the
        // eased curve from its end back to its start.
        const bool backwards = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
        const float p = backwards ? Evaluate(ease, 1 - r) : Evaluate(ease, r);
        // Incremental adds one whole change per finished loop: from 10 to 15, halfway (p = 0.5)
        // through loop index 2, k is 2.5 and the value 22.5.
        const float k = (loopType == LoopType::Incremental ? static_cast<float>(loopIndex) : 0.f) + p;
        auto value = [&](int i) { return from[i] + (to[i] - from[i]) * k; };
        switch (kind) {
            case Kind::MoveX: {
                // The position is read again each time so that y keeps whatever other code has set
                // meanwhile.
                Vec2 pos = transform->localPosition();
                pos.x = value(0);
                transform->SetLocalPosition(pos);
                break;
            }
            case Kind::Move:
                transform->SetLocalPosition({value(0), value(1)});
                break;
            case Kind::Scale:
                transform->SetLocalScale({value(0), value(1)});
                break;
            case Kind::Text: {
                // The small addition keeps a product such as 2.99999 from flooring to 2, and the
                // clamp holds an overshooting ease within the text. Using p rather than k makes
                // every incremental loop reveal the text afresh.
                const int n = std::clamp(static_cast<int>(std::floor(p * textLength + 1e-4f)), 0, textLength);
                label->text = RichTextPrefix(toText, n);
                break;
            }
            case Kind::Float:
                setter(value(0));
                break;
        }
    }

    // Clears alive before the callback runs, so inside it the handle already reads as inactive and
    // another Kill cannot finish the tween twice.
    void Finish(bool runCallback) {
        alive = false;
        if (runCallback && onComplete) {
            // Moved into a local so that the callback and its captures are released when it
            // returns, even if a handle keeps the tween.
            auto fn = std::move(onComplete);
            onComplete = nullptr;
            fn();
        }
    }

    /// Jumps to the end of the last loop (the current one for endless loops) and completes.
    void Complete() {
        if (!target) {
            alive = false;
            return;
        }
        // A tween completed before its first update has not read its start value yet, and Apply
        // needs it.
        if (!startedUp) Startup();
        // The last loop decides where the tween lands: a Yoyo with 2 loops ends on a backward
        // pass, so it completes at its start value.
        if (loops > 0) loopIndex = loops - 1;
        Apply(1.0);
        Finish(true);
    }

    void Advance(double dt) {
        if (!startedUp) Startup();
        elapsed += dt;
        if (duration <= 0) {  // nothing to interpolate; an endless zero-length tween ends too
            Apply(1.0);
            Finish(true);
            return;
        }
        // One long step may cover several loops, and the remainder carries over: with duration 1
        // and 3 loops, elapsed 2.5 becomes loop index 2 at 0.5.
        while (elapsed >= duration) {
            if (loops >= 0 && loopIndex + 1 >= loops) {
                Apply(1.0);
                Finish(true);
                return;
            }
            elapsed -= duration;
            ++loopIndex;
        }
        Apply(elapsed / duration);
    }
};

bool TweenHandle::active() const { return t_ && t_->alive; }

TweenHandle& TweenHandle::SetEase(Ease e) {
    if (active()) t_->ease = e;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (active()) {
        // Any negative count becomes -1, meaning endless, and 0 is raised to 1.
        t_->loops = loops < 0 ? -1 : std::max(loops, 1);
        t_->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (active()) t_->onComplete = std::move(fn);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (!active()) return;
    if (complete)
        t_->Complete();
    else
        t_->Finish(false);
}

Tweens::Tweens() { tweens_.reserve(64); }
Tweens::~Tweens() = default;

TweenHandle Tweens::Add(std::shared_ptr<Tween> t) {
    // A negative duration counts as zero, which finishes the tween on its first update.
    if (t->duration < 0) t->duration = 0;
    tweens_.push_back(t);
    return TweenHandle(std::move(t));
}

TweenHandle Tweens::LocalMoveX(Transform& tr, float to, float duration) {
    auto t = std::make_shared<Tween>();
    t->kind = Tween::Kind::MoveX;
    t->target = Ref<Object>(&tr.gameObject());
    t->targetRaw = &tr.gameObject();
    t->transform = &tr;
    t->to[0] = to;
    t->duration = duration;
    return Add(std::move(t));
}

TweenHandle Tweens::LocalMove(Transform& tr, float toX, float toY, float duration) {
    auto t = std::make_shared<Tween>();
    t->kind = Tween::Kind::Move;
    t->target = Ref<Object>(&tr.gameObject());
    t->targetRaw = &tr.gameObject();
    t->transform = &tr;
    t->to[0] = toX;
    t->to[1] = toY;
    t->duration = duration;
    return Add(std::move(t));
}

TweenHandle Tweens::LocalScale(Transform& tr, Vec2 to, float duration) {
    auto t = std::make_shared<Tween>();
    t->kind = Tween::Kind::Scale;
    t->target = Ref<Object>(&tr.gameObject());
    t->targetRaw = &tr.gameObject();
    t->transform = &tr;
    t->to[0] = to.x;
    t->to[1] = to.y;
    t->duration = duration;
    return Add(std::move(t));
}

TweenHandle Tweens::TextReveal(Text& label, std::string to, float duration) {
    auto t = std::make_shared<Tween>();
    t->kind = Tween::Kind::Text;
    t->target = Ref<Object>(&label);
    t->targetRaw = &label;
    t->ownerObject = label.inScene() ? &label.gameObject() : nullptr;
    t->label = &label;
    t->textLength = RichTextVisibleLength(to);
    t->toText = std::move(to);
    t->duration = duration;
    return Add(std::move(t));
}

TweenHandle Tweens::Float(Object& owner, float from, float to, float duration,
                          std::function<void(float)> setter) {
    auto t = std::make_shared<Tween>();
    t->kind = Tween::Kind::Float;
    t->target = Ref<Object>(&owner);
    t->targetRaw = &owner;
    // Recording the game object lets Kill match this tween through it as well as through the
    // component. For an owner that is not a component in a scene, only the owner itself matches.
    if (auto* c = dynamic_cast<Component*>(&owner); c && c->inScene()) t->ownerObject = &c->gameObject();
    t->from[0] = from;
    t->to[0] = to;
    t->setter = std::move(setter);
    t->duration = duration;
    return Add(std::move(t));
}

void Tweens::KillAll(bool complete) {
    // Index loop: a completion callback may start new tweens, which stay alive.
    const size_t n = tweens_.size();
    // The second bound covers callbacks that kill tweens themselves, which can shrink the list
    // when no update is running.
    for (size_t i = 0; i < n && i < tweens_.size(); ++i) {
        auto t = tweens_[i];
        if (!t->alive) continue;
        if (complete)
            t->Complete();
        else
            t->Finish(false);
    }
    if (!updating_) std::erase_if(tweens_, [](const auto& t) { return !t->alive; });
}

// Compares addresses only. Move and scale tweens are registered under the game object, so that is
// the object to pass for them.
int Tweens::Kill(const Object& target, bool complete) {
    int count = 0;
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n && i < tweens_.size(); ++i) {
        auto t = tweens_[i];
        if (!t->alive || (t->targetRaw != &target && t->ownerObject != &target)) continue;
        ++count;
        if (complete)
            t->Complete();
        else
            t->Finish(false);
    }
    if (!updating_) std::erase_if(tweens_, [](const auto& t) { return !t->alive; });
    return count;
}

int Tweens::activeCount() const {
    int n = 0;
    // Tweens whose target is gone are left out even before the next Update marks them as ended.
    for (auto& t : tweens_)
        if (t->alive && t->target) ++n;
    return n;
}

void Tweens::Update(double dt) {
    // Restoring the earlier value instead of false keeps an Update nested in a callback from
    // erasing entries the outer pass still indexes.
    const bool outer = updating_;
    updating_ = true;
    // Tweens started during this pass (from callbacks) first move on the next frame.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        Tween* t = tweens_[i].get();
        if (!t->alive) continue;
        // Must come before Advance, which writes through plain pointers that are valid only while
        // the target exists. OnComplete does not run in this case.
        if (!t->target) {
            t->alive = false;
            continue;
        }
        auto keep = tweens_[i];  // a callback may clear the list
        t->Advance(dt);
    }
    updating_ = outer;
    if (!updating_) std::erase_if(tweens_, [](const auto& t) { return !t->alive; });
}

}  // namespace zs

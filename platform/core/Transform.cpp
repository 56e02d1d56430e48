/*
 * Keeps a tree of poses in which each transform stores its local pose and derives the world pose
 * from its parents on demand. Compose goes from local to world and Relative goes back, so world
 * setters and SetParent turn a wanted world pose into a new local one. A change ends in Touch,
 * which drops the kept world poses below it; code that writes the local pose without Touch would
 * leave stale results.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace zs {

Pose Pose::Compose(const Pose& local) const {
    Pose w;
    w.position = Apply(local.position);
    // A mirrored parent mirrors the child's rotation too.
    const bool mirrored = (scale.x < 0) != (scale.y < 0);
    // Under a parent turned 30 degrees with scale (-1, 1), a child at local 20 ends at 30 - 20 =
    // 10. Relative undoes it: -(10 - 30) = 20.
    w.rotation = rotation + (mirrored ? -local.rotation : local.rotation);
    w.scale = zs::Scale(scale, local.scale);
    return w;
}

Pose Pose::Relative(const Pose& world) const {
    Pose l;
    const Vec2 d = Rotate(world.position - position, -rotation);
    // A zero scale flattens its axis and can't be inverted, so that axis gets 0 rather than a
    // division by zero.
    l.position = {scale.x != 0 ? d.x / scale.x : 0.f, scale.y != 0 ? d.y / scale.y : 0.f};
    const bool mirrored = (scale.x < 0) != (scale.y < 0);
    l.rotation = mirrored ? -(world.rotation - rotation) : world.rotation - rotation;
    l.scale = {scale.x != 0 ? world.scale.x / scale.x : 0.f, scale.y != 0 ? world.scale.y / scale.y : 0.f};
    return l;
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        // Empty parts and "." stay on the current transform, so an empty path returns this one and
        // "Body//Gun" equals "Body/Gun". Among siblings with the same name the first wins.
        if (!part.empty() && part != ".") {
            const Transform* next = nullptr;
            for (Transform* c : cur->children_) {
                if (c->owner_->name() == part) {
                    next = c;
                    break;
                }
            }
            if (!next) return nullptr;
            cur = next;
        }
        start = end + 1;
    }
    return const_cast<Transform*>(cur);
}

Pose Transform::worldPose() const {
    if (!parent_) return local_;
    if (!worldKept_) {
        world_ = parent_->worldPose().Compose(local_);
        worldKept_ = true;
    }
    return world_;
}

void Transform::SetWorldPose(const Pose& world) {
    local_ = parent_ ? parent_->worldPose().Relative(world) : world;
    Touch();
}

void Transform::SetPosition(Vec2 world) {
    Pose w = worldPose();
    w.position = world;
    SetWorldPose(w);
}

void Transform::SetRotation(float worldDegrees) {
    Pose w = worldPose();
    w.rotation = worldDegrees;
    SetWorldPose(w);
}

Vec2 Transform::right() const {
    const Pose w = worldPose();
    Vec2 r = Rotate({1, 0}, w.rotation);
    return w.scale.x < 0 ? -r : r;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // Read before the links change, because afterwards the old parent no longer takes part in the
    // world pose.
    const Pose world = worldPose();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) local_ = parent_ ? parent_->worldPose().Relative(world) : world;
    Touch();
    owner_->OnParentChanged();
}

void Transform::Touch() {
    ++version_;
    worldKept_ = false;
    // Goes through the whole subtree even where nothing is kept, because the version of each
    // descendant must rise too.
    for (Transform* c : children_) c->Touch();
}

}  // namespace zs

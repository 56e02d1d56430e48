#pragma once
// Position, rotation and scale of a scene object relative to its parent.
#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace zs {

class GameObject;

/// A 2D affine pose: world = parent ∘ local. Rotation is in degrees, counter-clockwise.
struct Pose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    /// Applies this pose to a point given in its local frame.
    Vec2 Apply(Vec2 local) const { return position + Rotate(zs::Scale(local, scale), rotation); }
    Pose Compose(const Pose& local) const;
    /// The local pose that composes with this parent pose to give `world`.
    Pose Relative(const Pose& world) const;
};

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(i); }
    /// Finds a descendant by a '/'-separated path of names ("Muzzle", "Body/Gun").
    Transform* Find(const std::string& path) const;

    Vec2 localPosition() const { return local_.position; }
    float localRotation() const { return local_.rotation; }
    Vec2 localScale() const { return local_.scale; }
    void SetLocalPosition(Vec2 p) {
        local_.position = p;
        Touch();
    }
    void SetLocalRotation(float deg) {
        local_.rotation = deg;
        Touch();
    }
    void SetLocalScale(Vec2 s) {
        local_.scale = s;
        Touch();
    }
    const Pose& localPose() const { return local_; }

    Pose worldPose() const;
    Vec2 position() const { return worldPose().position; }
    float rotation() const { return worldPose().rotation; }
    Vec2 lossyScale() const { return worldPose().scale; }
    void SetPosition(Vec2 world);
    void SetRotation(float worldDegrees);
    void SetWorldPose(const Pose& world);
    /// +x of this transform in world space (flips with a negative x scale).
    Vec2 right() const;
    Vec2 TransformPoint(Vec2 local) const { return worldPose().Apply(local); }

    /// Re-parents; with `worldPositionStays` the world pose is kept, otherwise the local pose.
    /// A null parent makes the object top-level.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;

    /// Bumped whenever this pose or an ancestor's changes through the setters; physics uses it to
    /// tell a moved body from one it moved itself.
    unsigned version() const { return version_; }

  private:
    friend class GameObject;
    friend class Scene;
    /// This pose or an ancestor's changed: bumps the versions and drops the kept world poses of
    /// the subtree.
    void Touch();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Pose local_;
    unsigned version_ = 0;
    // The world pose of a child, kept until this pose or an ancestor's changes (Touch): rigs read
    // the poses of deep hierarchies many times a frame. Computed exactly as without keeping it.
    mutable Pose world_;
    mutable bool worldKept_ = false;
};

}  // namespace zs

#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_dynamic_tree.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/Ray.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace Engine {

namespace {

// The bounds of an area, as the tree takes them.
b2AABB Bounds(const ColliderShape2D& shape) {
    const float extentX = std::abs(shape.halfSize.x) + shape.radius;
    const float extentY = std::abs(shape.halfSize.y) + shape.radius;
    b2AABB bounds;
    bounds.lowerBound = {shape.center.x - extentX, shape.center.y - extentY};
    bounds.upperBound = {shape.center.x + extentX, shape.center.y + extentY};
    return bounds;
}

// Where the ray's x or y stands after `distance` (a zero direction stays put, also at an infinite
// distance).
float Reach(float origin, float direction, float distance) {
    return direction == 0.0f ? origin : origin + direction * distance;
}

}  // namespace

// Keeps the nearest collider on the mask's layers that the ray meets; the tree offers every box that
// overlaps the bounds of the ray's path across the x-y plane.
class PhysicsWorld::RayQuery final {
public:
    RayQuery(const b2DynamicTree& tree, const Ray& ray, float maxDistance, int layerMask, PhysicsRayHit& hit)
        : tree_(tree), ray_(ray), maxDistance_(maxDistance), layerMask_(layerMask), hit_(hit) {}

    bool QueryCallback(int32 proxy) {
        auto* collider = static_cast<Collider2D*>(tree_.GetUserData(proxy));
        const int layer = collider->GetGameObject()->Layer();
        if (layer < 0 || layer > 31 || ((layerMask_ >> layer) & 1) == 0) return true;
        PhysicsRayHit candidate;
        if (!collider->Meets(collider->shape_, ray_, maxDistance_, candidate)) return true;
        if (hit_.collider == nullptr || candidate.distance < hit_.distance ||
            (candidate.distance == hit_.distance &&
             collider->CreationOrder() < hit_.collider->CreationOrder()))
            hit_ = candidate;
        return true;
    }

private:
    const b2DynamicTree& tree_;
    const Ray& ray_;
    float maxDistance_;
    int layerMask_;
    PhysicsRayHit& hit_;
};

// Keeps the earliest created colliders whose area holds the point, in creation order, within the
// caller's buffer.
class PhysicsWorld::PointQuery final {
public:
    PointQuery(const b2DynamicTree& tree, Vector2 point, std::span<PhysicsHit2D> hits)
        : tree_(tree), point_(point), hits_(hits) {}

    // Called by the tree for each box that holds the point.
    bool QueryCallback(int32 proxy) {
        auto* collider = static_cast<Collider2D*>(tree_.GetUserData(proxy));
        if (collider->shape_.Contains(point_)) Insert(*collider);
        return true;
    }

    int Count() const { return static_cast<int>(count_); }

private:
    void Insert(Collider2D& collider) {
        const std::uint64_t order = collider.CreationOrder();
        if (count_ == hits_.size() && hits_[count_ - 1].collider->CreationOrder() < order) return;
        size_t slot = count_ < hits_.size() ? count_++ : count_ - 1;
        for (; slot > 0 && hits_[slot - 1].collider->CreationOrder() > order; --slot)
            hits_[slot] = hits_[slot - 1];
        GameObject* object = collider.GetGameObject();
        hits_[slot] = {&collider, object, object->Layer(), point_};
    }

    const b2DynamicTree& tree_;
    Vector2 point_;
    std::span<PhysicsHit2D> hits_;
    size_t count_ = 0;
};

PhysicsWorld::PhysicsWorld() : tree_(std::make_unique<b2DynamicTree>()) {}

PhysicsWorld::~PhysicsWorld() {
    DetachAll();
}

void PhysicsWorld::Add(Collider2D& collider) {
    if (collider.InWorld()) return;
    collider.shape_ = collider.CurrentShape();
    collider.proxy_ = tree_->CreateProxy(Bounds(collider.shape_), &collider);
    collider.worldSlot_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&collider);
}

void PhysicsWorld::Remove(Collider2D& collider) {
    if (!collider.InWorld()) return;
    tree_->DestroyProxy(collider.proxy_);
    collider.proxy_ = Collider2D::kNoProxy;
    const auto slot = static_cast<size_t>(collider.worldSlot_);
    colliders_[slot] = colliders_.back();
    colliders_[slot]->worldSlot_ = static_cast<int>(slot);
    colliders_.pop_back();
    collider.worldSlot_ = -1;
}

void PhysicsWorld::DetachAll() {
    for (Collider2D* collider : colliders_) {
        collider->proxy_ = Collider2D::kNoProxy;
        collider->worldSlot_ = -1;
    }
    colliders_.clear();
}

int PhysicsWorld::CastPoint(Vector2 point, std::span<PhysicsHit2D> hits) {
    if (hits.empty()) return 0;
    Sync();
    PointQuery query(*tree_, point, hits);
    b2AABB area;
    area.lowerBound = {point.x, point.y};
    area.upperBound = area.lowerBound;
    tree_->Query(&query, area);
    return query.Count();
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask, PhysicsRayHit& hit) {
    hit = {};
    if (ray.direction.z == 0.0f || !(maxDistance >= 0.0f)) return false;
    Sync();
    const float endX = Reach(ray.origin.x, ray.direction.x, maxDistance);
    const float endY = Reach(ray.origin.y, ray.direction.y, maxDistance);
    b2AABB path;
    path.lowerBound = {std::min(ray.origin.x, endX), std::min(ray.origin.y, endY)};
    path.upperBound = {std::max(ray.origin.x, endX), std::max(ray.origin.y, endY)};
    RayQuery query(*tree_, ray, maxDistance, layerMask, hit);
    tree_->Query(&query, path);
    return hit.collider != nullptr;
}

void PhysicsWorld::Sync() {
    for (Collider2D* collider : colliders_) {
        const ColliderShape2D shape = collider->CurrentShape();
        if (shape == collider->shape_) continue;
        // The tree keeps each box a little larger than asked, so a small change leaves it in place.
        tree_->MoveProxy(collider->proxy_, Bounds(shape), b2Vec2_zero);
        collider->shape_ = shape;
    }
}

}  // namespace Engine

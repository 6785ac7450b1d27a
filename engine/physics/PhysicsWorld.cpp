#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <cstdint>

#include "engine/objects/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace Engine {

namespace {

b2Vec2 ToBox2D(Vector2 v) {
    return {v.x, v.y};
}

// Box2D keeps a thin skin around polygons; the skin widens the broad phase box, and the exact test of
// a cast leaves it out.
void WriteShape(b2Shape& target, const ColliderShape2D& shape) {
    if (shape.kind == ColliderShape2D::Kind::Circle) {
        target.m_radius = shape.radius;
        return;
    }
    auto& box = static_cast<b2PolygonShape&>(target);
    box.SetAsBox(shape.halfSize.x, shape.halfSize.y);
    box.m_radius = b2_polygonRadius + shape.radius;
}

}  // namespace

// Keeps the earliest created colliders whose area holds the point, in creation order, within the
// caller's buffer.
class PhysicsWorld::PointQuery final : public b2QueryCallback {
public:
    PointQuery(Vector2 point, std::span<PhysicsHit2D> hits) : point_(point), hits_(hits) {}

    bool ReportFixture(b2Fixture* fixture) override {
        auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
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

    Vector2 point_;
    std::span<PhysicsHit2D> hits_;
    size_t count_ = 0;
};

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
    // Static bodies carry no forces: the empty steps need not walk them.
    world_->SetAutoClearForces(false);
}

PhysicsWorld::~PhysicsWorld() {
    DetachAll();
}

void PhysicsWorld::Add(Collider2D& collider) {
    if (collider.body_ != nullptr) return;
    const ColliderShape2D shape = collider.CurrentShape();
    b2BodyDef bodyDef;
    bodyDef.type = b2_staticBody;
    bodyDef.position = ToBox2D(shape.center);
    b2Body* body = world_->CreateBody(&bodyDef);

    b2PolygonShape box;
    b2CircleShape circle;
    b2Shape& fixtureShape = shape.kind == ColliderShape2D::Kind::Circle ? static_cast<b2Shape&>(circle)
                                                                        : static_cast<b2Shape&>(box);
    WriteShape(fixtureShape, shape);
    b2FixtureDef fixtureDef;
    fixtureDef.shape = &fixtureShape;
    fixtureDef.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    body->CreateFixture(&fixtureDef);

    collider.body_ = body;
    collider.shape_ = shape;
    collider.worldSlot_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&collider);
    SettleMoves();
}

void PhysicsWorld::Remove(Collider2D& collider) {
    if (collider.body_ == nullptr) return;
    world_->DestroyBody(collider.body_);
    collider.body_ = nullptr;
    const auto slot = static_cast<size_t>(collider.worldSlot_);
    colliders_[slot] = colliders_.back();
    colliders_[slot]->worldSlot_ = static_cast<int>(slot);
    colliders_.pop_back();
    collider.worldSlot_ = -1;
}

void PhysicsWorld::DetachAll() {
    for (Collider2D* collider : colliders_) {
        collider->body_ = nullptr;
        collider->worldSlot_ = -1;
    }
    colliders_.clear();
}

int PhysicsWorld::CastPoint(Vector2 point, std::span<PhysicsHit2D> hits) {
    if (hits.empty()) return 0;
    Sync();
    PointQuery query(point, hits);
    b2AABB area;
    area.lowerBound = ToBox2D(point);
    area.upperBound = area.lowerBound;
    world_->QueryAABB(&query, area);
    return query.Count();
}

void PhysicsWorld::Sync() {
    bool moved = false;
    for (Collider2D* collider : colliders_) {
        const ColliderShape2D shape = collider->CurrentShape();
        if (shape == collider->shape_) continue;
        WriteShape(*collider->body_->GetFixtureList()->GetShape(), shape);
        collider->body_->SetTransform(ToBox2D(shape.center), 0.0f);
        collider->shape_ = shape;
        moved = true;
    }
    if (moved) SettleMoves();
}

void PhysicsWorld::SettleMoves() {
    world_->Step(0.0f, 0, 0);
}

}  // namespace Engine

#include "platform/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <numbers>

#include "platform/stage.h"

namespace bw {
namespace {

constexpr double kMinHalfSize = 0.5;  // points; Box2D needs a box with an area
// Room for the contacts that begin or end in one step, made at the start: a list that grew in a
// step would allocate inside Box2D's step, in a frame that is otherwise steady.
constexpr std::size_t kContactsPerStep = 1024;

float metres(double points) { return static_cast<float>(points / kPointsPerMetre); }
float radians(double degrees) { return static_cast<float>(degrees * std::numbers::pi / 180.0); }
bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// The fixture names its object by id and generation, so a reused slot is never mistaken for it.
std::uintptr_t packObject(std::uint32_t id, std::uint32_t gen) { return (static_cast<std::uintptr_t>(gen) << 32) | id; }
std::uint32_t objectIdOf(b2Fixture* f) { return static_cast<std::uint32_t>(f->GetUserData().pointer); }
std::uint32_t objectGenOf(b2Fixture* f) { return static_cast<std::uint32_t>(f->GetUserData().pointer >> 32); }

// The body's own user data holds its batch above a lowest bit that marks a body keeping no
// sideways speed.
std::uintptr_t packBody(const BodyOptions& options) {
    return (static_cast<std::uintptr_t>(options.batch) << 1) | (options.keepsNoSidewaysSpeed ? 1 : 0);
}
bool keepsNoSidewaysSpeed(b2Body* body) { return (body->GetUserData().pointer & 1) != 0; }
std::uint32_t batchOf(b2Body* body) { return static_cast<std::uint32_t>(body->GetUserData().pointer >> 1); }

}  // namespace

// Box2D's own filter (groups, then layers), but that bodies of two different batches never meet.
// It is asked only when two bodies' boxes first overlap, so a batch costs nothing a step.
class Physics::BatchFilter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const std::uint32_t batchA = batchOf(a->GetBody()), batchB = batchOf(b->GetBody());
        if (batchA != 0 && batchB != 0 && batchA != batchB) return false;
        return b2ContactFilter::ShouldCollide(a, b);
    }
};

class Physics::ContactCollector : public b2ContactListener {
public:
    explicit ContactCollector(Physics& physics) : physics_(physics) {}
    void BeginContact(b2Contact* contact) override { collect(Phase::began, contact); }
    void EndContact(b2Contact* contact) override { collect(Phase::ended, contact); }

private:
    void collect(Phase phase, b2Contact* contact) {
        if (physics_.destroying_) return;
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        physics_.pending_.push_back({phase, objectIdOf(a), objectIdOf(b), objectGenOf(a), objectGenOf(b)});
    }
    Physics& physics_;
};

Physics::Physics()
    : collector_(std::make_unique<ContactCollector>(*this)), batchFilter_(std::make_unique<BatchFilter>()) {
    clear();
}

Physics::~Physics() = default;

void Physics::start(double gx, double gy) {
    world_->SetGravity(b2Vec2(static_cast<float>(gx), static_cast<float>(gy)));
    started_ = true;
}

b2Body* Physics::createBody(std::uint32_t objectId, std::uint32_t generation, const DisplayObject& object,
                            const BodyOptions& options) {
    b2BodyDef def;
    switch (options.type) {
        case BodyType::staticBody: def.type = b2_staticBody; break;
        case BodyType::dynamicBody: def.type = b2_dynamicBody; break;
    }
    def.position.Set(metres(object.x), metres(object.y));
    def.angle = radians(object.rotation);
    // Continuous collision against static bodies stays on without bullets.
    def.bullet = false;
    // Box2D lets every body sleep by default; here only a body let rest (Obj::letRest) may. The
    // game turns gravity on and off and moves static bodies, and neither wakes a sleeping body: a
    // heroine put back would hang where she was put, and a platform slid onto a sleeping body
    // would go through it. A body that nothing moves again may sleep and cost no step.
    def.allowSleep = false;
    def.userData.pointer = packBody(options);
    b2Body* body = world_->CreateBody(&def);

    b2PolygonShape box;
    box.SetAsBox(metres(std::max(object.width / 2, kMinHalfSize)), metres(std::max(object.height / 2, kMinHalfSize)));
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 1.0f;
    fixture.friction = static_cast<float>(options.friction);
    fixture.restitution = static_cast<float>(options.bounce);
    if (options.group < 0) fixture.filter.groupIndex = static_cast<int16_t>(options.group);
    fixture.filter.categoryBits = options.category;
    fixture.filter.maskBits = options.mask;
    fixture.userData.pointer = packObject(objectId, generation);
    body->CreateFixture(&fixture);
    return body;
}

void Physics::destroyBody(b2Body* body) {
    destroying_ = true;
    world_->DestroyBody(body);
    destroying_ = false;
}

void Physics::moveBody(DisplayObject& object) {
    b2Body* body = object.body;
    const b2Vec2 position(metres(object.x), metres(object.y));
    const float angle = radians(object.rotation);
    // Box2D is told only what it does not know yet: a body already at that very place, written
    // since the last step (or static, which the step never moves), would come out of it unchanged.
    // Merging a frame's distinct moves into one would not: the broad phase keeps their history,
    // which orders new contacts, and so the solver's results.
    const bool alreadyThere = sameBits(body->GetPosition().x, position.x) &&
                              sameBits(body->GetPosition().y, position.y) && sameBits(body->GetAngle(), angle);
    if (alreadyThere && (object.bodyWrittenInStep == steps_ || body->GetType() == b2_staticBody)) return;
    body->SetTransform(position, angle);
    body->SetAwake(true);
    object.bodyWrittenInStep = steps_;
    ++bodyWrites_;
}

void Physics::step(Stage& stage) {
    pending_.clear();
    world_->Step(kStepSeconds, kVelocityIterations, kPositionIterations);
    ++steps_;

    // An object takes from its body only the coordinates the step changed: the rest keep the
    // values the game set, not their nearest float (x 155 stays 155, not 154.999995). Before the
    // step each body stood at its object's place in floats, so "unchanged" is exact.
    for (std::uint32_t id : stage.order()) {
        DisplayObject& object = stage.at(id);
        if (!object.body || object.body->GetType() == b2_staticBody) continue;
        if (keepsNoSidewaysSpeed(object.body))
            object.body->SetLinearVelocity(b2Vec2(0, object.body->GetLinearVelocity().y));
        const b2Vec2 position = object.body->GetPosition();
        if (!sameBits(position.x, metres(object.x))) object.x = position.x * kPointsPerMetre;
        if (!sameBits(position.y, metres(object.y))) object.y = position.y * kPointsPerMetre;
        const float angle = object.body->GetAngle();
        if (!sameBits(angle, radians(object.rotation))) object.rotation = angle * 180.0 / std::numbers::pi;
    }

    // Handlers may remove objects (and so end more contacts): work on this step's list only.
    // Both lists keep the capacity they were given, so a steady frame allocates nothing.
    delivering_.clear();
    delivering_.swap(pending_);
    for (const PendingContact& c : delivering_) {
        const auto deliver = [&](std::uint32_t selfId, std::uint32_t selfGen, std::uint32_t otherId,
                                 std::uint32_t otherGen) {
            DisplayObject* self = stage.get(selfId, selfGen);
            DisplayObject* other = stage.get(otherId, otherGen);
            if (!self || !other || !self->onCollision) return;
            const auto listener = self->onCollision;  // the handler may remove its own object
            (*listener)({c.phase, stage.handleOf(selfId), stage.handleOf(otherId)});
        };
        deliver(c.a, c.genA, c.b, c.genB);
        deliver(c.b, c.genB, c.a, c.genA);
    }
}

// A new, empty world: the stage must have let go of its bodies first.
void Physics::clear() {
    world_ = std::make_unique<b2World>(b2Vec2(0, 0));
    // Only a body let rest may sleep (Obj::letRest); the world allows it, no other body does.
    world_->SetAllowSleeping(true);
    world_->SetContactListener(collector_.get());
    world_->SetContactFilter(batchFilter_.get());
    pending_.clear();
    pending_.reserve(kContactsPerStep);
    delivering_.reserve(kContactsPerStep);
    started_ = false;
}

}  // namespace bw

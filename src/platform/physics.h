#pragma once
// Box2D at 30 points to the metre. Contacts are collected during a step and delivered after
// it, each phase once, first to the first object's listener, then to the other's.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display_object.h"
#include "platform/obj.h"

class b2World;

namespace bw {

constexpr double kPointsPerMetre = 30.0;
// One step a frame, with Box2D's usual solver iterations.
constexpr float kStepSeconds = 1.0f / kFramesPerSecond;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

struct CollisionEvent {
    Phase phase = Phase::began;
    Obj self;
    Obj other;
};

class Stage;

class Physics {
public:
    Physics();
    ~Physics();

    // Sets the gravity in the engine's own units (y down). Calling it again keeps every body.
    void start(double gx, double gy);
    bool started() const { return started_; }

    b2Body* createBody(std::uint32_t objectId, std::uint32_t generation, const DisplayObject& object,
                       const BodyOptions& options);
    void destroyBody(b2Body* body);
    // Moves the object's body to the object's place, keeping its velocity.
    void moveBody(DisplayObject& object);
    // How many times a body was moved in Box2D so far: each move costs the broad phase.
    std::uint64_t bodyWrites() const { return bodyWrites_; }

    // Steps 1/30 s, copies body positions onto their objects, then delivers the contacts.
    void step(Stage& stage);

    b2World& world() { return *world_; }
    void clear();

private:
    struct PendingContact {
        Phase phase;
        std::uint32_t a, b;  // object ids
        std::uint32_t genA, genB;
    };
    class ContactCollector;
    class BatchFilter;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactCollector> collector_;
    std::unique_ptr<BatchFilter> batchFilter_;
    std::vector<PendingContact> pending_;
    std::vector<PendingContact> delivering_;
    bool started_ = false;
    bool destroying_ = false;  // contacts ended by DestroyBody are not events
    std::uint64_t steps_ = 1;  // counts steps, so that a body knows whether it was moved since the last one
    std::uint64_t bodyWrites_ = 0;
};

}  // namespace bw

/*
 * Turns calls on a handle into reads and writes of the display object it names. Nearly every
 * method first asks get() for the live object, so a stale handle falls through to a zero, an empty
 * value or no action. Position and rotation live in the object, and setters copy them on to its
 * Box2D body, while velocities are kept in the body alone. Sprite frames are not advanced by a
 * tick: they are worked out from the clock when asked for.
 */
#include "platform/obj.h"

#include <box2d/box2d.h>

#include "platform/engine.h"

namespace bw {
namespace {

// name() returns a reference, so a handle without an object needs a string that outlives the call.
const std::string kNoName;

void moveBodyToObject(DisplayObject& o) {
    if (o.body) engine().physics.moveBody(o);
}

Thirds now() { return engine().clock.now(); }

}  // namespace

// Looked up afresh on each call, by id and generation together, so a slot reused for another
// object does not match an old handle. Without a running engine the result is null.
DisplayObject* Obj::get() const {
    Engine* run = Engine::current();
    return run ? run->stage.get(id_, gen_) : nullptr;
}

bool Obj::exists() const { return get() != nullptr; }

// Checking one side is enough, since equal id and generation name the same object. An empty or
// stale handle is therefore unequal even to itself.
bool Obj::operator==(const Obj& other) const { return exists() && id_ == other.id_ && gen_ == other.gen_; }

const std::string& Obj::name() const {
    DisplayObject* o = get();
    return o ? o->name : kNoName;
}

double Obj::x() const {
    DisplayObject* o = get();
    return o ? o->x : 0;
}

double Obj::y() const {
    DisplayObject* o = get();
    return o ? o->y : 0;
}

void Obj::setX(double x) {
    if (DisplayObject* o = get()) {
        o->x = x;
        moveBodyToObject(*o);
    }
}

void Obj::setY(double y) {
    if (DisplayObject* o = get()) {
        o->y = y;
        moveBodyToObject(*o);
    }
}

void Obj::moveBy(double dx, double dy) {
    if (DisplayObject* o = get()) {
        // Both coordinates change before the single body write; setX followed by setY can write
        // the body twice.
        o->x += dx;
        o->y += dy;
        moveBodyToObject(*o);
    }
}

double Obj::rotation() const {
    DisplayObject* o = get();
    return o ? o->rotation : 0;
}

void Obj::setRotation(double degrees) {
    if (DisplayObject* o = get()) {
        o->rotation = degrees;
        moveBodyToObject(*o);
    }
}

void Obj::rotate(double degrees) {
    if (DisplayObject* o = get()) setRotation(o->rotation + degrees);
}

double Obj::xScale() const {
    DisplayObject* o = get();
    return o ? o->xScale : 0;
}

double Obj::yScale() const {
    DisplayObject* o = get();
    return o ? o->yScale : 0;
}

void Obj::scale(double sx, double sy) {
    if (DisplayObject* o = get()) {
        // No mirroring: a factor of 0 or below flattens the axis.
        o->xScale = sx > 0 ? o->xScale * sx : 0;
        // Scales multiply: 2 and then 0.5 gives back 1, but once an axis is at 0 no later factor
        // brings it back. A body keeps its size, which createBody takes from the unscaled width
        // and height.
        o->yScale = sy > 0 ? o->yScale * sy : 0;
    }
}

bool Obj::visible() const {
    DisplayObject* o = get();
    return o && o->visible;
}

void Obj::setVisible(bool visible) {
    if (DisplayObject* o = get()) o->visible = visible;
}

double Obj::width() const {
    DisplayObject* o = get();
    return o ? o->width : 0;
}

double Obj::height() const {
    DisplayObject* o = get();
    return o ? o->height : 0;
}

std::string Obj::text() const {
    DisplayObject* o = get();
    return o && o->kind == ObjectKind::text ? o->source : std::string();
}

void Obj::setText(const std::string& text) {
    DisplayObject* o = get();
    if (!o || o->kind != ObjectKind::text || o->source == text) return;
    int w = 0, h = 0;
    engine().assets.textSize(text, o->fontSize, w, h);
    o->source = text;
    o->width = w;
    o->height = h;
}

void Obj::setFill(Color fill) {
    if (DisplayObject* o = get()) o->fill = fill;
}

void Obj::setSequence(const std::string& name) {
    DisplayObject* o = get();
    if (!o || !o->sequences) return;
    // The first sequence of that name wins; an unknown name leaves the current one and its
    // playback untouched.
    for (std::size_t i = 0; i < o->sequences->size(); ++i) {
        if ((*o->sequences)[i].name != name) continue;
        o->sequence = static_cast<int>(i);
        o->playing = false;
        o->pausedElapsed = 0;
        o->playStart = now();
        return;
    }
}

void Obj::play() {
    DisplayObject* o = get();
    if (!o || o->kind != ObjectKind::sprite || o->playing) return;
    o->playing = true;
    // Backdating the start resumes where the sprite stopped: with 30 elapsed and the clock at 100,
    // the start becomes 70, and frame() again sees 30.
    o->playStart = now() - o->pausedElapsed;
}

std::string Obj::sequence() const {
    DisplayObject* o = get();
    if (!o || !o->sequences || o->sequences->empty()) return {};
    return (*o->sequences)[o->sequence].name;
}

int Obj::frame() const {
    DisplayObject* o = get();
    if (!o || !o->sequences || o->sequences->empty()) return 0;
    const AnimationSequence& seq = (*o->sequences)[o->sequence];
    if (seq.frames.empty()) return 0;
    const Thirds elapsed = o->playing ? now() - o->playStart : o->pausedElapsed;
    return seq.frames[sequenceEntryAt(seq, elapsed)];
}

void Obj::addBody(const BodyOptions& options) {
    DisplayObject* o = get();
    if (!o || o->body) return;
    // The fixture carries this id and generation, by which a contact later finds its object.
    o->body = engine().physics.createBody(id_, gen_, *o, options);
}

void Obj::removeBody() {
    DisplayObject* o = get();
    if (!o || !o->body) return;
    // Contacts that end here are dropped by the collector, so no listener hears of them.
    engine().physics.destroyBody(o->body);
    o->body = nullptr;
}

bool Obj::hasBody() const {
    DisplayObject* o = get();
    return o && o->body;
}

double Obj::vx() const {
    DisplayObject* o = get();
    return o && o->body ? o->body->GetLinearVelocity().x * kPointsPerMetre : 0;
}

double Obj::vy() const {
    DisplayObject* o = get();
    return o && o->body ? o->body->GetLinearVelocity().y * kPointsPerMetre : 0;
}

void Obj::setVelocity(double vx, double vy) {
    DisplayObject* o = get();
    if (!o || !o->body) return;
    o->body->SetLinearVelocity(
        b2Vec2(static_cast<float>(vx / kPointsPerMetre), static_cast<float>(vy / kPointsPerMetre)));
}

void Obj::stopBody() {
    DisplayObject* o = get();
    if (!o || !o->body) return;
    o->body->SetLinearVelocity(b2Vec2(0, 0));
    o->body->SetAngularVelocity(0);
}

void Obj::setFalls(bool falls) {
    DisplayObject* o = get();
    if (o && o->body) o->body->SetGravityScale(falls ? 1.0f : 0.0f);
}

void Obj::letRest() {
    DisplayObject* o = get();
    if (o && o->body) o->body->SetSleepingAllowed(true);
}

void Obj::setTouchListener(TouchListener fn) {
    // An empty function leaves the object without a listener.
    if (DisplayObject* o = get()) o->onTouch = fn ? std::make_shared<const TouchListener>(std::move(fn)) : nullptr;
}

// Held by shared pointer because the physics step copies it before calling, which keeps a running
// handler alive even if it removes its own object.
void Obj::setCollisionListener(CollisionListener fn) {
    if (DisplayObject* o = get())
        o->onCollision = fn ? std::make_shared<const CollisionListener>(std::move(fn)) : nullptr;
}

void Obj::remove() {
    if (hasEngine())
        engine().stage.remove(*this);
    else
        *this = Obj();
}

}  // namespace bw

#pragma once
// A handle: a value that names one display object or is empty. A stale handle (its object was
// removed through another handle) acts like an empty one: reads give 0, writes do nothing.
#include <cstdint>
#include <string>

#include "platform/display_object.h"

namespace bw {

enum class BodyType { staticBody, dynamicBody };

struct BodyOptions {
    BodyType type = BodyType::staticBody;
    double friction = 0;
    double bounce = 0;
    // Bodies of one negative group never collide with each other.
    int group = 0;
    // Collision layers: two bodies collide only when each one's mask holds the other's category.
    std::uint16_t category = 0x0001;
    std::uint16_t mask = 0xFFFF;
    // Bodies of two different batches (nonzero numbers) never collide; a body of no batch (0)
    // meets a batch's bodies as the layers say.
    std::uint32_t batch = 0;
    // A dynamic body whose sideways speed is zeroed after every step.
    bool keepsNoSidewaysSpeed = false;
};

class Obj {
public:
    Obj() = default;

    bool exists() const;
    explicit operator bool() const { return exists(); }
    // True only when both name the same live object; an empty handle matches nothing.
    bool operator==(const Obj& other) const;
    bool operator!=(const Obj& other) const { return !(*this == other); }

    const std::string& name() const;

    double x() const;
    double y() const;
    void setX(double x);
    void setY(double y);
    void moveBy(double dx, double dy);
    double rotation() const;
    void setRotation(double degrees);
    void rotate(double degrees);
    double xScale() const;
    double yScale() const;
    // Relative scaling: multiplies the current scale. 0 or a negative factor leaves scale 0.
    void scale(double sx, double sy);
    bool visible() const;
    void setVisible(bool visible);
    double width() const;  // unscaled
    double height() const;

    // Texts.
    std::string text() const;
    void setText(const std::string& text);
    void setFill(Color fill);

    // Sprites. setSequence selects a sequence by name and rewinds it; play starts it (the
    // list's first entry when none was selected).
    void setSequence(const std::string& name);
    void play();
    std::string sequence() const;
    int frame() const;  // the sheet frame now shown, 0 when not a sprite

    // Physics: a body covering the object's rectangle (a sprite's frame).
    void addBody(const BodyOptions& options);
    // Takes its body away, ending its contacts without events; the object stays as it is.
    void removeBody();
    bool hasBody() const;
    double vx() const;
    double vy() const;
    void setVelocity(double vx, double vy);
    void stopBody();            // no speed left in its body, along or around
    void setFalls(bool falls);  // whether gravity pulls its body; one that does not stays where it is put
    // Lets its body fall asleep once it has lain still for half a second: asleep, it costs a
    // step nothing and keeps its place until something touches it. Only for a body that nothing
    // moves again: turning its gravity on, or a static body moved onto it, does not wake it,
    // which is why no other body sleeps.
    void letRest();

    void setTouchListener(TouchListener fn);
    void setCollisionListener(CollisionListener fn);

    // Takes the object and its body off the stage and empties this handle.
    void remove();

    DisplayObject* get() const;  // nullptr when empty or stale
    std::uint32_t id() const { return id_; }

private:
    friend class Stage;
    Obj(std::uint32_t id, std::uint32_t gen) : id_(id), gen_(gen) {}
    std::uint32_t id_ = 0;
    std::uint32_t gen_ = 0;
};

}  // namespace bw

#pragma once
// What the stage holds for one display object. Scenes never touch this directly: they go
// through an Obj handle, which acts empty once the object is gone.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/sprite_sheet.h"

class b2Body;

namespace bw {

enum class ObjectKind { image, text, sprite };

struct Color {
    double r = 1, g = 1, b = 1;
};

enum class Phase { began, moved, ended };
const char* phaseName(Phase phase);

class Obj;

struct TouchEvent {
    Phase phase = Phase::began;
    double x = 0, y = 0;
    double xStart = 0, yStart = 0;
    int finger = 0;  // which finger touches; the mouse and the input scripts are finger 0
};

struct CollisionEvent;  // physics.h

using TouchListener = std::function<void(const TouchEvent&)>;
using CollisionListener = std::function<void(const CollisionEvent&)>;

struct DisplayObject {
    ObjectKind kind = ObjectKind::image;
    std::uint64_t serial = 0;  // the stage's count of objects made, this one included
    std::string name;          // debug name: the global that holds it
    std::string source;        // file name, or the text's string
    double x = 0, y = 0;
    double rotation = 0;  // degrees, clockwise on screen
    double xScale = 1, yScale = 1;
    bool visible = true;
    double width = 0, height = 0;  // unscaled: image size, text box or sprite frame

    // text
    int fontSize = 0;
    Color fill;

    // sprite
    std::shared_ptr<const Sheet> sheet;
    std::shared_ptr<const SequenceList> sequences;
    int sequence = 0;  // index into *sequences
    bool playing = false;
    Thirds playStart = 0;      // time the current pass began
    Thirds pausedElapsed = 0;  // elapsed time kept while not playing

    b2Body* body = nullptr;
    std::uint64_t bodyWrittenInStep = 0;  // the physics step before which the game last moved the body
    // Shared, so that a call keeps its listener alive when the handler removes its own object.
    std::shared_ptr<const TouchListener> onTouch;
    std::shared_ptr<const CollisionListener> onCollision;
};

}  // namespace bw

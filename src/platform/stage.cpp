/*
 * Keeps the display objects in reusable slots, each with a generation number that a handle must
 * match to reach its object. The makers fill in an object and pass it to add, which takes a freed
 * slot or appends one and puts the id last in the drawing order. Removal destroys the object's
 * physics body first, then frees the slot under a new generation.
 */
#include "platform/stage.h"

#include <algorithm>

#include "platform/assets.h"
#include "platform/physics.h"

namespace bw {

const char* phaseName(Phase phase) {
    switch (phase) {
        case Phase::began: return "began";
        case Phase::moved: return "moved";
        case Phase::ended: return "ended";
    }
    return "";
}

namespace {

// A new object of a kind at its place, under the name of the global that holds it.
std::unique_ptr<DisplayObject> placedObject(ObjectKind kind, const std::string& name, std::string source, double x,
                                            double y) {
    auto object = std::make_unique<DisplayObject>();
    object->kind = kind;
    object->name = name;
    object->source = std::move(source);
    object->x = x;
    object->y = y;
    return object;
}

}  // namespace

Stage::Stage(Assets& assets, Physics& physics, const Clock& clock)
    : assets_(assets), physics_(physics), clock_(clock) {}

// The world goes with the physics, bodies and all.
Stage::~Stage() = default;

Obj Stage::newImage(const std::string& name, const std::string& file, double x, double y) {
    // Asked before a slot is taken, so a file that throws leaves the stage unchanged.
    const ImageSize size = assets_.imageSize(file, name);
    auto object = placedObject(ObjectKind::image, name, file, x, y);
    object->width = size.width;
    object->height = size.height;
    return add(std::move(object));
}

Obj Stage::newText(const std::string& name, const std::string& text, double x, double y, int fontSize, Color fill) {
    int w = 0, h = 0;
    assets_.textSize(text, fontSize, w, h);
    auto object = placedObject(ObjectKind::text, name, text, x, y);
    object->width = w;
    object->height = h;
    object->fontSize = fontSize;
    object->fill = fill;
    return add(std::move(object));
}

Obj Stage::newSprite(const std::string& name, std::shared_ptr<const Sheet> sheet,
                     std::shared_ptr<const SequenceList> sequences, double x, double y) {
    auto object = placedObject(ObjectKind::sprite, name, sheet ? sheet->file : std::string(), x, y);
    if (sheet) {
        assets_.imageSize(sheet->file, name);  // a missing or damaged sheet is found now, not when drawn
        object->width = sheet->layout.frameWidth;
        object->height = sheet->layout.frameHeight;
    }
    object->sheet = std::move(sheet);
    object->sequences = std::move(sequences);
    return add(std::move(object));
}

// A reused id still goes to the end of the order, so the new object is drawn in front whatever its
// slot number. The serial, unlike the id, is not reused.
Obj Stage::add(std::unique_ptr<DisplayObject> object) {
    std::uint32_t id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
    } else {
        id = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    object->serial = ++made_;
    slots_[id].object = std::move(object);
    order_.push_back(id);
    return Obj(id, slots_[id].gen);
}

// Carries the slot's current generation, so the handle stops working once this object is removed,
// even if the id is taken again.
Obj Stage::handleOf(std::uint32_t id) const {
    if (id >= slots_.size() || !slots_[id].object) return Obj();
    return Obj(id, slots_[id].gen);
}

void Stage::remove(Obj& handle) {
    const std::uint32_t id = handle.id_;
    // Null for a stale handle: the caller's handle is still emptied, but the slot's newer object
    // is left alone.
    DisplayObject* object = get(id, handle.gen_);
    handle = Obj();
    if (!object) return;
    if (object->body) physics_.destroyBody(object->body);
    // A live id is in the order exactly once, so the search finds it.
    order_.erase(std::find(order_.begin(), order_.end(), id));
    slots_[id].object.reset();
    // If slot 3 was at generation 1, it is now at 2, and other copies of the old handle get null.
    ++slots_[id].gen;
    free_.push_back(id);
}

// Slots and the serial count are kept, so objects made afterwards still have larger serials than
// those before.
void Stage::clear() {
    for (std::uint32_t id : order_) {
        Slot& slot = slots_[id];
        if (slot.object->body) physics_.destroyBody(slot.object->body);
        slot.object.reset();
        ++slot.gen;  // handles from before stay stale
        free_.push_back(id);
    }
    order_.clear();
}

}  // namespace bw

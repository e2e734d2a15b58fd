#pragma once
// The display list: every object on the stage in creation order, which is the drawing order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display_object.h"
#include "platform/obj.h"

namespace bw {

class Assets;
class Physics;

class Stage {
public:
    Stage(Assets& assets, Physics& physics, const Clock& clock);
    ~Stage();

    // Image from a file; its size is the PNG's. Throws AssetError when the file is missing,
    // unreadable or damaged; a sprite does the same for its sheet.
    Obj newImage(const std::string& name, const std::string& file, double x, double y);
    Obj newText(const std::string& name, const std::string& text, double x, double y, int fontSize, Color fill = {});
    Obj newSprite(const std::string& name, std::shared_ptr<const Sheet> sheet,
                  std::shared_ptr<const SequenceList> sequences, double x, double y);

    DisplayObject* get(std::uint32_t id, std::uint32_t gen) {
        if (id >= slots_.size() || slots_[id].gen != gen) return nullptr;
        return slots_[id].object.get();
    }
    Obj handleOf(std::uint32_t id) const;  // handle of a live object by id
    void remove(Obj& handle);

    // Live objects in drawing order (back to front).
    const std::vector<std::uint32_t>& order() const { return order_; }
    DisplayObject& at(std::uint32_t id) { return *slots_[id].object; }
    const DisplayObject& at(std::uint32_t id) const { return *slots_[id].object; }
    std::size_t size() const { return order_.size(); }
    // Objects made so far, removed ones included: an object made later has a larger serial.
    std::uint64_t made() const { return made_; }

    // Makes every removed slot and the objects of the stage go away; used between runs.
    void clear();

    Physics& physics() { return physics_; }
    Assets& assets() { return assets_; }
    const Clock& clock() const { return clock_; }

private:
    struct Slot {
        std::uint32_t gen = 1;
        std::unique_ptr<DisplayObject> object;  // null while free
    };
    Obj add(std::unique_ptr<DisplayObject> object);

    Assets& assets_;
    Physics& physics_;
    const Clock& clock_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> order_;
    std::uint64_t made_ = 0;
};

}  // namespace bw

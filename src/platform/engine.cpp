/*
 * Sets up one run from its configuration, drives its frames and writes its state as text. The
 * constructor makes the engine the current one, through which engine() reaches every service. Each
 * frame moves the clock first and steps the physics last, and the dump then reads the stage and
 * the named numbers without changing them.
 */
#include "platform/engine.h"

#include <cstdio>
#include <stdexcept>

namespace bw {
namespace {

const char* kindName(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::image: return "image";
        case ObjectKind::text: return "text";
        case ObjectKind::sprite: return "sprite";
    }
    return "";
}

}  // namespace

Engine* Engine::current_ = nullptr;

Engine::Engine(const RunConfig& config) {
    current_ = this;
    random.reseed(config.seed);
    const std::string dir = config.assetDir.empty() ? defaultAssetDir() : config.assetDir;
    assets.setDir(dir);
    if (!config.platformName.empty()) device.overridePlatform(config.platformName);
    log.setEcho(config.echoLog);
}

Engine::~Engine() {
    // An engine made after this one has already taken its place and must stay current.
    if (current_ == this) current_ = nullptr;
}

void Engine::runFrame() {
    // Comes first, so that everything below sees the new frame's time: in frame 3 now() is 300
    // thirds, and timers fall due against that.
    clock.advance();
    social.deliverReplies();
    input.deliverTouches(stage);
    timers.fireDue();
    input.runFrameListeners();
    if (physics.started()) physics.step(stage);
}

StateFields Engine::state() const {
    StateFields fields;
    // The reporter's fields come before the scene variables, and a name given by both appears
    // twice.
    if (reporter_) reporter_(fields);
    // Scene variables, set through the scene manager, under their own names.
    for (const auto& [name, value] : scenes.variables()) fields.emplace_back(name, value);
    return fields;
}

std::string Engine::dump() const {
    const std::string frame = std::to_string(clock.frame());
    std::string out;
    for (std::uint32_t id : stage.order()) {
        const DisplayObject& o = stage.at(id);
        // Only a text's string is quoted, which sets it apart from a file name.
        const std::string source = o.kind == ObjectKind::text ? "\"" + o.source + "\"" : o.source;
        out += frame + " obj " + o.name + " " + kindName(o.kind) + " " + source + " " + formatNumber(o.x) + " " +
               formatNumber(o.y) + " " + formatNumber(o.rotation) + " " + formatNumber(o.xScale) + " " +
               formatNumber(o.yScale) + " " + (o.visible ? "1" : "0") + "\n";
    }
    out += frame + " state";
    for (const auto& [name, value] : state()) out += " " + name + "=" + formatNumber(value);
    out += "\n";
    return out;
}

Engine& engine() {
    if (!Engine::current()) throw std::logic_error("no engine is running");
    return *Engine::current();
}

}  // namespace bw

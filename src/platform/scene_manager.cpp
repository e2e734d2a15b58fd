/*
 * Keeps a program-wide table of scene factories and, in each manager, the scenes those factories
 * have built. enter() finds the name in the table, makes it current and builds the scene only if
 * this manager doesn't hold it yet. clear() empties the manager's own state and leaves the table
 * alone.
 */
#include "platform/scene_manager.h"

#include "platform/services.h"
#include "platform/trace.h"

namespace bw {

// A local static is built at the first call, so a registration made during static initialization
// finds the map ready.
std::map<std::string, SceneManager::Factory>& SceneManager::registry() {
    static std::map<std::string, Factory> scenes;
    return scenes;
}

void SceneManager::registerScene(const std::string& name, Factory factory) { registry()[name] = std::move(factory); }

void SceneManager::unregisterScene(const std::string& name) { registry().erase(name); }

bool SceneManager::isRegistered(const std::string& name) { return registry().count(name) != 0; }

std::vector<std::string> SceneManager::registeredNames() {
    std::vector<std::string> names;
    for (const auto& entry : registry()) names.push_back(entry.first);
    return names;
}

bool SceneManager::enter(const std::string& name) {
    auto kind = registry().find(name);
    if (kind == registry().end()) {
        log_.write(UnknownScene(name).what());
        return false;
    }
    trace_.write("scene.enter", name);
    current_ = name;
    if (loaded_.count(name)) return true;
    // The scene is stored before load() runs, so a load() that enters its own name returns at the
    // check above and builds no second scene.
    Scene& scene = *(loaded_[name] = kind->second());
    scene.load();
    return true;
}

Scene* SceneManager::scene(const std::string& name) const {
    auto found = loaded_.find(name);
    return found == loaded_.end() ? nullptr : found->second.get();
}

// A name never set reads as 0 and isn't added to the map that variables() shows.
double SceneManager::variable(const std::string& name) const {
    auto found = variables_.find(name);
    return found == variables_.end() ? 0 : found->second;
}

void SceneManager::clear() {
    loaded_.clear();
    current_.clear();
    recycle_ = false;
    variables_.clear();
}

}  // namespace bw

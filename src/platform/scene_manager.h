#pragma once
// Scenes by name. The first entry runs the scene's load at once, inside the call; a later entry
// builds nothing. Entering a scene stops, hides and unregisters nothing of an earlier one.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace bw {

class Log;
class Trace;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    virtual ~Scene() = default;
    virtual void load() = 0;
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

struct UnknownScene : std::runtime_error {
    explicit UnknownScene(const std::string& name)
        : std::runtime_error("no scene named \"" + name + "\""), scene(name) {}
    std::string scene;
};

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    SceneManager(Trace& trace, Log& log) : trace_(trace), log_(log) {}

    // The registry of scene kinds is program-wide; entered scenes belong to the run.
    static void registerScene(const std::string& name, Factory factory);
    static void unregisterScene(const std::string& name);
    static bool isRegistered(const std::string& name);
    static std::vector<std::string> registeredNames();

    // A name that is not registered is logged ("no scene named ...") and changes nothing, so the
    // handler that asked goes on. Returns whether the scene was entered.
    bool enter(const std::string& name);
    const std::string& current() const { return current_; }
    // The loaded scene of that name, or nullptr.
    Scene* scene(const std::string& name) const;
    bool loaded(const std::string& name) const { return loaded_.count(name) != 0; }

    void setRecycleOnSceneChange(bool recycle) { recycle_ = recycle; }
    bool recycleOnSceneChange() const { return recycle_; }
    void setVariable(const std::string& name, double value) { variables_[name] = value; }
    double variable(const std::string& name) const;
    const std::map<std::string, double>& variables() const { return variables_; }

    void clear();

private:
    static std::map<std::string, Factory>& registry();
    Trace& trace_;
    Log& log_;
    std::map<std::string, std::unique_ptr<Scene>> loaded_;
    std::string current_;
    bool recycle_ = false;
    std::map<std::string, double> variables_;
};

}  // namespace bw

#pragma once
// Our own small clients for the services a phone would give: they record every call in the
// trace and the log. The social client answers between frames; offline, with the error flag set.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bw {

class Trace;

class Log {
public:
    explicit Log(Trace& trace) : trace_(trace) {}
    void write(const std::string& text);
    void setEcho(bool echo) { echo_ = echo; }  // also print to standard output

private:
    Trace& trace_;
    bool echo_ = false;
};

class Ads {
public:
    Ads(Trace& trace, Log& log) : trace_(trace), log_(log) {}
    void init(const std::string& provider, const std::string& unit);
    void show(const std::string& kind);

private:
    Trace& trace_;
    Log& log_;
};

class GameServices {
public:
    GameServices(Trace& trace, Log& log) : trace_(trace), log_(log) {}
    void show(const std::string& view);

private:
    Trace& trace_;
    Log& log_;
};

struct SocialEvent {
    std::string name;
    bool isError = false;
    bool didComplete = false;
    std::string type;  // "session", "request", "dialog", ...
    std::string response;
};

class Social {
public:
    using Listener = std::function<void(const SocialEvent&)>;

    Social(Trace& trace, Log& log) : trace_(trace), log_(log) {}
    void publishInstall(const std::string& appId);
    void login(const std::string& appId, Listener listener, const std::vector<std::string>& permissions);
    void request(const std::string& path, const std::string& method,
                 const std::vector<std::pair<std::string, std::string>>& params);

    // Hands the replies queued so far to the login's listener; called between frames.
    void deliverReplies();
    void clear();

private:
    Trace& trace_;
    Log& log_;
    Listener listener_;
    std::vector<SocialEvent> replies_;
    std::vector<SocialEvent> delivering_;  // kept, with its capacity, so a quiet frame allocates nothing
};

class Device {
public:
    // The real platform name unless a setting overrides it.
    std::string platformName() const;
    void overridePlatform(std::string name) { override_ = std::move(name); }
    void clear() { override_.clear(); }

private:
    std::string override_;
};

}  // namespace bw

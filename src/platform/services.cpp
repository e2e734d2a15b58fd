/*
 * Answers calls to phone services locally by writing them to the trace. A login or request also
 * queues a failed reply, which waits until deliverReplies hands it to the listener that login
 * stored, so callers never get an answer inside the call itself.
 */
#include "platform/services.h"

#include <SDL.h>

#include <cstdio>

#include "platform/trace.h"

namespace bw {

void Log::write(const std::string& text) {
    trace_.write("log", text);
    if (echo_) std::printf("%s\n", text.c_str());
}

void Ads::init(const std::string& provider, const std::string& unit) {
    trace_.write("ads.init", provider + " " + unit);
    log_.write("ads: " + provider + " ready with unit " + unit);
}

void Ads::show(const std::string& kind) { trace_.write("ads.show", kind); }

void GameServices::show(const std::string& view) { trace_.write("games.show", view); }

void Social::publishInstall(const std::string& appId) { trace_.write("social.install", appId); }

void Social::login(const std::string& appId, Listener listener, const std::vector<std::string>& permissions) {
    std::string joined;
    // Permissions "a" and "b" give "a,b"; an empty list gives "".
    for (const std::string& permission : permissions) joined += (joined.empty() ? "" : ",") + permission;
    trace_.write("social.login", appId + " " + joined);
    listener_ = std::move(listener);
    // There is no network: the answer is a failed session.
    replies_.push_back({"login", true, false, "session", ""});
}

void Social::request(const std::string& path, const std::string& method,
                     const std::vector<std::pair<std::string, std::string>>& params) {
    std::string args = path + " " + method;
    for (const auto& [key, value] : params) args += " " + key + "=" + value;
    trace_.write("social.request", args);
    replies_.push_back({"request", true, false, "request", ""});
}

void Social::deliverReplies() {
    // Replies wait until a login has given a listener. Those queued by a listener go out next time.
    if (!listener_ || replies_.empty()) return;
    // The swap empties replies_ before any listener runs, so a request made by one cannot
    // invalidate this loop, and both buffers keep their capacity.
    delivering_.clear();
    delivering_.swap(replies_);
    for (const SocialEvent& event : delivering_) {
        // The copy keeps the running callable alive if it calls login, which replaces listener_.
        Listener listener = listener_;
        listener(event);
    }
}

// Queued replies go too, or the next login's listener would receive them.
void Social::clear() {
    listener_ = nullptr;
    replies_.clear();
}

std::string Device::platformName() const { return override_.empty() ? SDL_GetPlatform() : override_; }

}  // namespace bw

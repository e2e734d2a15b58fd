/*
 * Sends the launch's three social calls, install, login and post, then enters the first scene
 * without waiting for a reply. Replies come to onSocialEvent, which only logs them.
 */
#include "main/startup.h"

#include "platform/engine.h"
#include "platform/settings.h"

namespace bw {

void startUp() {
    SceneManager& manager = scenes();
    Social& social = engine().social;
    const std::string& appId = buildSettings().socialAppId;
    social.publishInstall(appId);
    social.login(appId, onSocialEvent, {"publish_actions"});
    // Sent at once, without waiting for the login; its reply reaches the login's listener.
    social.request("me/feed", "POST", {{"message", "Hi,Im playing Brimwood"}});
    manager.enter("topuy33");
}

void onSocialEvent(const SocialEvent& event) {
    Log& log = engine().log;
    log.write("event.name:" + event.name);
    log.write(std::string("isError: ") + (event.isError ? "true" : "false"));
    log.write(std::string("didComplete: ") + (event.didComplete ? "true" : "false"));
    log.write("event.type:" + event.type);
    // Tells apart the replies that share this listener; a type that is neither of these gets just
    // the four lines above.
    if (event.type == "request") {
        log.write("facebook request");
    } else if (event.type == "dialog") {
        log.write("dialog\t" + event.response);
    }
}

}  // namespace bw

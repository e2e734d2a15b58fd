/*
 * Runs startUp() on a new engine and compares the engine's trace, whose lines here open with the
 * frame number. The first test checks what has happened before any frame runs, then runs one frame
 * so that the waiting social replies reach the log. The second hands events straight to the reply
 * listener, with no start-up and no frame.
 */
#include <gtest/gtest.h>

#include "main/startup.h"
#include "platform/engine.h"
#include "platform/settings.h"

namespace bw {
namespace {

// Loads nothing, so entering it adds no lines of its own to the expected trace.
struct EmptyScene : Scene {
    EmptyScene() : Scene("topuy33") {}
    void load() override {}
};

class StartUp : public ::testing::Test {
protected:
    StartUp() {
        SceneManager::registerScene("topuy33", [] { return std::make_unique<EmptyScene>(); });
    }
    Engine run{RunConfig{}};
};

TEST_F(StartUp, SendsInstallLoginAndPostThenEntersTheGameAtOnce) {
    startUp();
    const std::string id = buildSettings().socialAppId;
    const std::vector<std::string> expected = {
        "0 social.install " + id,
        "0 social.login " + id + " publish_actions",
        "0 social.request me/feed POST message=Hi,Im playing Brimwood",
        "0 scene.enter topuy33",
    };
    EXPECT_EQ(run.trace.lines(), expected);
    EXPECT_EQ(run.scenes.current(), "topuy33");

    // The replies come later and only reach the log, through the login's listener.
    run.runFrame();
    const auto& traced = run.trace.lines();
    EXPECT_NE(std::find(traced.begin(), traced.end(), "1 log event.type:request"), traced.end());
    EXPECT_NE(std::find(traced.begin(), traced.end(), "1 log facebook request"), traced.end());
}

TEST_F(StartUp, EachReplyLogsFourLinesAndOneMoreForRequestsAndDialogs) {
    struct Case {
        SocialEvent event;
        std::vector<std::string> lines;
    };
    // An event's last text is logged for a dialog alone: "post_id=12" follows a tab, while
    // "ignored" and "x" appear nowhere.
    const Case cases[] = {
        {{"login", false, true, "session", "ignored"},
         {"event.name:login", "isError: false", "didComplete: true", "event.type:session"}},
        {{"request", true, false, "request", ""},
         {"event.name:request", "isError: true", "didComplete: false", "event.type:request", "facebook request"}},
        {{"feed", false, false, "dialog", "post_id=12"},
         {"event.name:feed", "isError: false", "didComplete: false", "event.type:dialog", "dialog\tpost_id=12"}},
        {{"invite", true, true, "appRequest", "x"},
         {"event.name:invite", "isError: true", "didComplete: true", "event.type:appRequest"}},
    };
    for (const Case& c : cases) {
        // Without this the lines of earlier cases would still stand before the expected ones.
        run.trace.clear();
        onSocialEvent(c.event);
        std::vector<std::string> expected;
        for (const std::string& line : c.lines) expected.push_back("0 log " + line);
        EXPECT_EQ(run.trace.lines(), expected) << c.event.type;
    }
}

}  // namespace
}  // namespace bw

/*
 * Checks how numbers are written as text and how the engine's services leave their calls in the
 * trace. Each service call adds a line that starts with the current frame, while replies to social
 * calls wait until frames advance and then reach the login listener.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/trace.h"

namespace bw {
namespace {

using test::EngineTest;

TEST(FormatNumber, AtMostThreeDecimalsWithoutTrailingZeros) {
    // Rounding comes before the sign is settled: -0.0004 becomes 0 rather than -0, as does
    // negative zero itself. Large values keep plain digits, with no exponent.
    const std::pair<double, const char*> cases[] = {
        {155, "155"}, {272.6, "272.6"}, {-0.01, "-0.01"}, {0.001, "0.001"}, {1.23456, "1.235"}, {100.0, "100"},
        {-3, "-3"},   {0.0004, "0"},    {-0.0004, "0"},   {-0.0, "0"},      {1e6, "1000000"},   {2.50, "2.5"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(formatNumber(value), text) << value;
}

TEST_F(EngineTest, ServicesRecordEveryCallUnderItsFrame) {
    run->ads.init("admob", "unit-a");
    run->social.publishInstall("100000000000001");
    std::vector<SocialEvent> replies;
    // No listener exists yet, so the reply to this request is held until login supplies one.
    run->social.request("me/feed", "POST", {{"message", "Hi,Im playing Brimwood"}});
    run->social.login("100000000000001", [&](const SocialEvent& e) { replies.push_back(e); },
                      {"publish_actions", "email"});
    EXPECT_TRUE(replies.empty());  // replies come between frames
    // Delivers both waiting replies and moves the trace to frame 1, which the later calls are
    // recorded under.
    frames(1);
    run->ads.show("interstitial");
    run->games.show("leaderboards");
    run->log.write("hello");

    EXPECT_EQ(run->trace.lines(), (std::vector<std::string>{
                                      "0 ads.init admob unit-a",
                                      "0 log ads: admob ready with unit unit-a",
                                      "0 social.install 100000000000001",
                                      "0 social.request me/feed POST message=Hi,Im playing Brimwood",
                                      "0 social.login 100000000000001 publish_actions,email",
                                      "1 ads.show interstitial",
                                      "1 games.show leaderboards",
                                      "1 log hello",
                                  }));
    // Offline, in the order asked; the request made before the login waited for a listener.
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].name, "request");
    EXPECT_EQ(replies[0].type, "request");
    EXPECT_TRUE(replies[0].isError);
    EXPECT_FALSE(replies[0].didComplete);
    EXPECT_EQ(replies[1].name, "login");
    EXPECT_EQ(replies[1].type, "session");
    EXPECT_TRUE(replies[1].isError);
    // More frames bring nothing new: each reply is delivered once, and the listener staying
    // registered does not repeat it.
    frames(3);
    EXPECT_EQ(replies.size(), 2u);

    // Without an override the device reports what SDL says; the override then replaces that answer
    // on any host.
    EXPECT_EQ(run->device.platformName(), SDL_GetPlatform());
    run->device.overridePlatform("Android");
    EXPECT_EQ(run->device.platformName(), "Android");
}

}  // namespace
}  // namespace bw

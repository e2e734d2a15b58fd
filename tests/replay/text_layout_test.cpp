// Over every scene's road, each frame's texts as the renderer lays them out: every shown text
// inside the field and none over another.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "../platform/text_layout_check.h"
#include "road_player.h"

namespace bw::test {
namespace {

class EveryRoadsTexts : public ::testing::TestWithParam<Road> {};

TEST_P(EveryRoadsTexts, AreDrawnInsideTheFieldAndApart) {
    std::FILE* script = std::tmpfile();
    ASSERT_NE(script, nullptr);
    Assets assets;  // the layout's own: fonts, and the images whose opaque pixels hide texts
    assets.setDir(BRIMWOOD_TEST_ASSETS);
    TextLayout layout(assets);
    std::set<std::string> faults;  // each once, with the first frame it showed in
    std::set<std::string> seen;
    playRoad(GetParam(), kRoadSeed, script, [&](std::int64_t frame, const Engine& run, bool) {
        for (const std::string& fault : textLayoutFaults(run.stage, layout))
            if (seen.insert(fault).second) faults.insert("frame " + std::to_string(frame) + ": " + fault);
    });
    std::fclose(script);
    EXPECT_EQ(faults, std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryRoadsTexts, ::testing::ValuesIn(kRoads),
                         [](const auto& info) { return info.param.scene; });

}  // namespace
}  // namespace bw::test

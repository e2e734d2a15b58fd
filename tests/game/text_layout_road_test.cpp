// The texts of the tutorial road as the renderer lays them out: each frame, every shown text
// inside the field and none over another. Every scene's own road is checked in tests/replay.
#include <set>
#include <string>
#include <vector>

#include "../platform/text_layout_check.h"
#include "tutorial_road.h"

namespace bw::test {
namespace {

class TextLayoutRoadTest : public TutorialRoad {
protected:
    // Checks the layout after every frame's own listeners from now on; each fault once.
    void checkEveryFrame() {
        layout = std::make_unique<TextLayout>(run->assets);
        run->input.addFrameListener([this] {
            for (const std::string& fault : textLayoutFaults(run->stage, *layout)) faults.insert(fault);
        });
    }

    std::unique_ptr<TextLayout> layout;
    std::set<std::string> faults;
};

// The start-screen versions by their own buttons through every step.
TEST_F(TextLayoutRoadTest, EveryTextOfTheTutorialRoadIsDrawnInsideTheFieldAndApart) {
    for (int k = 3; k <= 25; ++k) {
        const std::string name = "topuy" + std::to_string(k);
        SCOPED_TRACE(name);
        enter(name);
        checkEveryFrame();
        playThroughTutorial();
        frames(60);
        endGame();
        frames(90);
        mainMenu();
        frames(30);
        EXPECT_EQ(faults, std::set<std::string>{});
        faults.clear();
    }
}

}  // namespace
}  // namespace bw::test

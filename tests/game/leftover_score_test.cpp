// topuy's play again leaves the score box of its game over where it stands, and the next game
// over lays its own box and score at the same place. The box shows the newest score, on the
// game-over screen and in the leftovers during play.
#include <string>
#include <vector>

#include "../platform/text_layout_check.h"
#include "game_fixture.h"
#include "picture.h"

namespace bw::test {
namespace {

// The two chocolate tiles that hold the score.
constexpr int kBoxLeft = 309, kBoxRight = 373, kBoxTop = 115, kBoxBottom = 145;

class LeftoverScore : public GameFixture {
protected:
    void gameOverWithScore(double score) {
        s().hud.score = score;
        s().hud.health = 0;
        frames(60);
    }
    std::vector<Obj> scoreTexts() {
        std::vector<Obj> texts;
        for (std::uint32_t id : run->stage.order())
            if (run->stage.at(id).name == "lastext1") texts.push_back(run->stage.handleOf(id));
        return texts;
    }
    // Pixels of the box that differ between two pictures.
    static int boxDifference(const Picture& a, const Picture& b) {
        int n = 0;
        for (int y = kBoxTop; y < kBoxBottom; ++y)
            for (int x = kBoxLeft; x < kBoxRight; ++x) n += distance(a.at(x, y), b.at(x, y)) > 0;
        return n;
    }
    // The box as drawn now is the newest score drawn alone at its size, and the number shows.
    void expectNewestScoreShows(const std::string& newest) {
        std::vector<Obj> texts = scoreTexts();
        ASSERT_GE(texts.size(), 2u);
        ASSERT_EQ(texts.back().text(), newest);
        TextLayout layout(run->assets);
        for (const PlacedText& p : layout.layOut(run->stage))
            if (p.id == texts.back().id()) {
                EXPECT_EQ(p.shrink, 1);
            }
        EXPECT_EQ(textLayoutFaults(run->stage, layout), std::vector<std::string>{});

        const Picture drawn(*run);
        for (std::size_t k = 0; k + 1 < texts.size(); ++k) texts[k].setVisible(false);
        const Picture newestAlone(*run);
        texts.back().setVisible(false);
        const Picture noScore(*run);
        for (Obj& t : texts) t.setVisible(true);
        EXPECT_EQ(boxDifference(drawn, newestAlone), 0);
        EXPECT_GE(boxDifference(drawn, noScore), 40);
    }
};

TEST_F(LeftoverScore, TheBoxShowsTheNewestScoreFromTheSecondGameOverOn) {
    enter("topuy", 7);
    frames(30);
    gameOverWithScore(12);
    tapAndRun(s().over.butb);
    frames(30);
    gameOverWithScore(7);
    {
        SCOPED_TRACE("the game-over screen");
        expectNewestScoreShows("7");
    }
    tapAndRun(s().over.butb);
    frames(30);
    ASSERT_EQ(s().over.svar, 0);
    {
        SCOPED_TRACE("play after it");
        expectNewestScoreShows("7");
    }
    gameOverWithScore(345);
    tapAndRun(s().over.butb);
    frames(30);
    {
        SCOPED_TRACE("play after a third");
        expectNewestScoreShows("345");
    }
}

}  // namespace
}  // namespace bw::test

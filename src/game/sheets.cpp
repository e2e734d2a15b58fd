/*
 * Fills a Sheets with shared, read-only sheets and sequence lists, through two small helpers: cut
 * pairs an image file with a layout, and blink makes a two-frame loop. The work is split in three
 * because a scene that starts directly in the game calls makeGameSheets alone, while the continue
 * and menu groups are made only with the tutorial and its screens.
 */
#include "game/sheets.h"

#include <utility>

namespace bw {
namespace {

SheetPtr cut(const char* file, SheetLayout layout) { return std::make_shared<const Sheet>(Sheet{file, layout}); }

// The last field is the loop count: 0 repeats, while the heroine's "jump" has 1 and plays once.
SequencesPtr blink(int timeMs) {
    return std::make_shared<const SequenceList>(SequenceList{{"blink", {1, 2}, timeMs, 0}});
}

// Layouts of the scene; equal layouts are kept under their own names as the sheets use them.
constexpr SheetLayout plaopt{44, 59, 21, 132, 413};
constexpr SheetLayout monopt{34.4, 32, 30, 174, 192};
constexpr SheetLayout mongnopt{36.4, 33, 31, 182, 231};
constexpr SheetLayout pinkopt{15, 15, 32, 120, 60};
constexpr SheetLayout greenopt = pinkopt;
constexpr SheetLayout bli1opt{141, 27, 2, 282, 27};
constexpr SheetLayout bli2opt = bli1opt;
constexpr SheetLayout conopt{183, 36, 2, 366, 36};
constexpr SheetLayout pgaopt{118, 31, 2, 236, 31};
constexpr SheetLayout stoopt{170, 76, 2, 340, 76};
constexpr SheetLayout ssaopt{146, 107, 2, 292, 107};
constexpr SheetLayout nexopt{76, 27, 2, 152, 27};
constexpr SheetLayout nex1opt = nexopt;

}  // namespace

void makeGameSheets(Sheets& s) {
    // "throw" carries no loop count of its own, so it repeats.
    s.heroine = std::make_shared<const SequenceList>(SequenceList{
        {"right", {17, 18, 19, 20, 21}, 600, 0},
        {"throw", {15, 16}, 250, 0},
        {"jump", {11, 12, 13, 14, 15, 16}, 700, 1},
    });
    // Both sequences run the same frames; "jump" merely takes 300 ms where "att" takes 700.
    s.purpleMonster = std::make_shared<const SequenceList>(
        SequenceList{{"att", frameRange(1, 30), 700, 0}, {"jump", frameRange(1, 30), 300, 0}});
    s.greenMonster = std::make_shared<const SequenceList>(
        SequenceList{{"att", frameRange(1, 24), 700, 0}, {"jump", frameRange(1, 24), 300, 0}});
    s.attack = std::make_shared<const SequenceList>(SequenceList{{"onon", frameRange(1, 32), 500, 0}});
    s.gameOverBlink = blink(130);

    s.sheet1 = cut("fullsprs.png", plaopt);
    s.sheet2 = cut("monster.png", monopt);
    s.sheet3 = cut("monstergn.png", mongnopt);
    s.sheet5 = cut("pinkattack.png", pinkopt);
    s.sheet6 = cut("greenattack.png", greenopt);
    s.sheet10 = cut("plspr1.png", bli1opt);
    s.sheet11 = cut("mmspr1.png", bli2opt);
}

void makeContinueSheet(Sheets& s) {
    s.continueBlink = blink(300);
    s.sps1 = cut("conspr.png", conopt);
}

void makeMenuSheets(Sheets& s) {
    s.buttonBlink = blink(390);
    s.sheet21 = cut("stepspr.png", pgaopt);
    s.sheet16 = cut("pgspr.png", pgaopt);
    s.sheet13 = cut("nexspr.png", nexopt);
    // A sheet object separate from sheet13, though image and layout are equal.
    s.sheet14 = cut("nexspr.png", nex1opt);
    s.sheet17 = cut("ssaspr.png", ssaopt);
    s.sheet18 = cut("stospr.png", stoopt);
}

}  // namespace bw

#include "roads.h"

namespace bw::test {
namespace {

// The tutorial's steps as a player takes them, from the jump to its end menu: jump, speed up,
// wait for the apples and throw one. The tutorial copy's names end in z, but for demoso's.
std::string steps(const std::string& z = "z") {
    return "tap hero" + z + " until nextd" + z + "; tap nextd" + z + "; swipe 300 330 160; tap nextd1" + z +
           "; until fostep2" + z + "; swipe 100 80 160; tap nextd2" + z + "; run 20; ";
}
// Jumps, throws and a speed boost, for about fifteen seconds of a game.
const std::string kActions =
    "run 40; poke hero; run 50; swipe 100 80 160; run 40; swipe 300 330 160; run 60; poke hero; run 30; "
    "swipe 100 80 160; run 90; poke hero; run 60; swipe 100 80 160; ";
// A game played until it is over.
const std::string kGame = kActions + "until butb; run 30; ";

// The game scenes with a title: story, the steps twice, the story again, then play, play again
// and the main menu, whose play button leads straight into a game.
std::string title() {
    return "tap vfirbu; tap contre; " + steps() + "tap ssaimz; " + steps() + "tap stoag; tap contre; " + steps() +
           "tap pgimz; " + kGame + "tap butb; " + kGame + "tap mmn; tap vfirbu1; " + kGame;
}
// The game scenes with a start screen; after the main menu, the first versions go from the
// story straight into the game.
std::string startScreen(bool tutorialAgain = true) {
    return "tap vfirbu; tap contre; " + steps() + "tap ssaimz; " + steps() + "tap stoag; tap contre; " + steps() +
           "tap pgimz; " + kGame + "tap butb; " + kGame + "tap mmn; tap vfirbu; tap contre; " +
           (tutorialAgain ? steps() + "tap pgimz; " : "") + kGame;
}
// A stand-alone tutorial from its first screen: the steps twice, then the runner game that play
// enters, and that game played again.
std::string tutorial(const std::string& first, const std::string& z = "z") {
    return first + steps(z) + "tap ssaim" + z + "; " + steps(z) + "tap pgim" + z + "; " + kGame + "tap butb; " + kGame;
}
// The tutorials whose story button leads through storio into demosi5.
std::string tutorialWithStory() {
    return steps() + "tap ssaimz; " + steps() + "tap stoag; tap contre; " + steps() + "tap pgimz; " + kGame +
           "tap butb; " + kGame;
}
// The runner games: a game, played again.
const std::string kRunner = kGame + "tap butb; " + kGame;
// The prototypes without a button at their end: play on past it, throwing as the game ends.
const std::string kPrototype = kActions + kActions + kActions + "run 120; swipe 100 80 160; run 60; ";

}  // namespace

const std::vector<Road> kRoads = {
    {"topuy", kRunner},
    {"topuy1", kRunner},
    {"topuy2", kRunner + "tap mmn; tap seeins; tap contre; " + steps() + "tap pgimz; " + kGame},
    {"exrsv", kRunner},
    {"lastrial", kPrototype},
    {"chagainscene", kPrototype},
    {"checkscene", kPrototype},
    {"gamescene", kPrototype},
    {"firle", "tap seeins; tap contre; " + steps() + "tap pgimz; " + kGame},
    {"storio", "tap contre; " + steps() + "tap pgimz; " + kGame},
    {"resscene", "tap dif; run 300"},
    {"demosi", tutorial("")},
    {"demosi1", tutorial("")},
    {"demosi2", tutorial("")},
    {"demosi3", tutorial("")},
    {"demosi4", tutorial("")},
    {"demosi5", tutorial("")},
    {"demosi6", tutorialWithStory()},
    {"demosi7", tutorialWithStory()},
    {"demoso", tutorial("", "")},
    {"lasdemo", tutorial("tap contre; ")},
    {"lasdemo1", tutorial("tap vfirbu; tap contre; ")},
    {"topuy3", startScreen(false)},
    {"topuy4", startScreen(false)},
    {"topuy5", startScreen(false)},
    {"topuy6", startScreen(false)},
    {"topuy7", startScreen(false)},
    {"topuy8", startScreen(false)},
    {"topuy9", startScreen(false)},
    {"topuy10", startScreen()},
    {"topuy11", startScreen()},
    {"topuy12", startScreen()},
    {"topuy13", startScreen()},
    {"topuy14", startScreen()},
    {"topuy15", startScreen()},
    {"topuy16", startScreen()},
    {"topuy17", startScreen()},
    {"topuy18", startScreen()},
    {"topuy19", startScreen()},
    {"topuy20", startScreen()},
    {"topuy21", startScreen()},
    {"topuy22", startScreen()},
    {"topuy23", startScreen()},
    {"topuy24", startScreen()},
    {"topuy25", startScreen()},
    {"topuy26", title()},
    {"topuy27", title()},
    {"topuy28", title()},
    {"topuy29", title()},
    {"topuy30", title()},
    {"topuy31", title()},
    {"topuy32", title()},
    {"topuy33", title()},
    {"topuy34", title()},
    {"topuy35", title()},
};

}  // namespace bw::test

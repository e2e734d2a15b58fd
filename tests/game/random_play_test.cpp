// Long random play of every registered scene: a seeded player taps, drags, holds and fumbles,
// and after each frame the stage is checked for what no scene may ever do.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/settings.h"

namespace bw::test {
namespace {

// What a scene's own rules may do that random play otherwise takes for a fault, each row with
// its reason: the scenes and the names, each space-separated ("*" for every scene; a family name
// such as "hearti" or "lsm" covers "hearti[1]", "lsm3" and the rest of the family).
struct Allowance {
    const char* scenes;
    const char* names;
    const char* reason;
};

// Debug names that a scene's own rules leave on the stage more than once. Scene authors: add
// your scenes' legitimate duplicates here, with the reason.
const std::vector<Allowance> kAllowedDuplicates = {
    {"topuy topuy1 topuy2 exrsv", "hearti", "play again lays a new heart row over the old images"},
    {"topuy exrsv", "lsm suppo g a m e o v e1 r sa ca oa ra ea scim sccol lastext1 groul topli mmn",
     "play again leaves most of the game-over screen standing; the next game over builds another"},
    {"checkscene gamescene", "getchoc",
     "a new drop takes over the entries while an older piece still lies on a platform or a lollipop"},
    {"topuy6 topuy7 topuy8 topuy9", "hearti", "each new heart row is laid over the old images"},
    {"topuy18 topuy19", "hearti", "each game start lays a new heart row over the shown one"},
    {"topuy3 topuy4 topuy5 topuy14 topuy15 topuy16 topuy17 topuy18 topuy19 topuy20 topuy21", "herattack2",
     "a second throw leaves the slot's flying apple behind"},
    {"topuy3 topuy4 topuy5 topuy10 topuy11 topuy12 topuy13 topuy14 topuy15 topuy16 topuy17 topuy18 topuy19 "
     "topuy20 topuy21 topuy22 topuy23",
     "appl1z appl2z", "uncaught tutorial apples stay when a later pass drops new ones"},
    {"demosi demoso demosi1 demosi2 demosi3 demosi4 demosi5 demosi6 demosi7 lasdemo lasdemo1 firle storio", "hearti",
     "the runner game that play enters lays each new heart row over the old images"},
    {"demosi demoso", "lsm suppo g a m e o v e1 r sa ca oa ra ea scim sccol lastext1 groul topli mmn",
     "the runner game that play enters leaves most of its game-over screen standing"},
    {"demosi demosi1 demosi2 demosi3 demosi4", "herattack2z",
     "a throw into the full second slot leaves its apple behind"},
    {"demoso", "herattack2", "a throw into the full second slot leaves its apple behind"},
    {"demosi demosi1 demosi2 demosi3 demosi4 demosi5 demosi6 demosi7 lasdemo lasdemo1 firle storio",
     "appl1z appl2z fistepz",
     "a later pass drops new apples and makes a new first text over what the handles still hold"},
    {"demoso", "appl1 appl2 fistep", "a later pass drops new apples and makes a new first text over the old"},
    {"demoso", "cloud", "the game's world is built beside the ten clouds play leaves"},
    {"demosi6 demosi7",
     "bac1z bac2z cloud1z cloud2z cloud3z cloud4z cloud5z cloud6z cloud7z cloud8z cloud9z "
     "cloud10z house1z house2z house3z house4z house5z house6z house7z house8z house9z "
     "house10z mount1z mount2z mount3z mount4z mount5z mount6z mount7z mount8z mount9z "
     "mount10z mount11z mount12z mount13z mount14z tree1z tree2z tree3z tree4z tree5z "
     "tree6z wbody1z wbody2z wfan1z wfan2z tent1z tent2z cicle1z cicle2z groundz ltaz "
     "heroz",
     "the story button leads on to demosi5, which builds its world and heroine beside the ones left"},
    {"demosi demosi1 demosi2 demosi3", "nextdz nextd1z nextd2z",
     "a next button left untouched stays, and the next pass makes it again"},
    {"demosi demosi1 demosi2 demosi3 demosi4",
     "sestep1z sestep2z sestep3z sestep4z sestep5z bbliz thstepz fostep1z fostep2z fostep3z fostep4z",
     "a step's texts and panel still stand, from a pass or its late timers, when the next pass opens it again"},
    {"demoso",
     "nextd nextd1 nextd2 sestep1 sestep2 sestep3 sestep4 sestep5 bbli thstep fostep1 fostep2 fostep3 fostep4",
     "steps are opened again, and their buttons made again, while an earlier pass's still stand"},
};

// Objects that a scene's own rules carry past an end of the floor, out of the field, where
// nothing holds them up: a row excuses their fall there, and only there. Over the field every
// body comes to rest on a floor, and a heroine out of play is parked.
const std::vector<Allowance> kAllowedFalls = {
    {"*", "appl1z appl2z appl1 appl2",
     "an uncaught tutorial apple scrolls on with the tutorial past the left end of its floor"},
    {"*", "herattack2z herattack2",
     "a second throw leaves the slot's apple behind, flown far right of the floor or pushed past its left end"},
    {"*", "monstergn", "the green monster walks on past the left end of the floor until its removal timer"},
    {"checkscene gamescene", "getchoc",
     "an older piece lying on a platform is carried with it past the left end of the floor"},
};

// Scenes in which random play has found a fault not mended yet: their runs are skipped. The
// fix removes the row.
struct KnownFault {
    const char* scene;
    const char* fault;
};
const std::vector<KnownFault> kKnownFaults = {};

// A hundred seconds of play per scene and seed; the sanitizers' build runs about ten times
// slower. Scenes that pile up bodies by their own rules take the longest.
#ifdef BRIMWOOD_SANITIZED
constexpr int kFrames = 2000;
const std::vector<std::uint64_t> kSeeds = {1, 2};
#else
constexpr int kFrames = 3000;
const std::vector<std::uint64_t> kSeeds = {1, 2, 3};
#endif
constexpr std::size_t kStageBound = 400;     // a clean run stays far below
constexpr std::size_t kStageCeiling = 1000;  // allowed repeats included: no scene's rules excuse more
// Lower than anywhere a scene parks a heroine out of view (down to y 700) and than one physics
// step can carry her past it: a shown heroine there has fallen through the floor.
constexpr double kFallenY = 800;
// Below every place a scene puts anything out of view (the parked platforms reach y 1210): an
// object there, shown or hidden, is a body lost through a floor.
constexpr double kLostY = 2000;

bool listed(const std::string& list, const std::string& word) {
    std::istringstream words(list);
    for (std::string w; words >> w;)
        if (w == "*" || w == word) return true;
    return false;
}

bool allowed(const std::vector<Allowance>& allowances, const std::string& scene, const std::string& name) {
    std::string family = name.substr(0, name.find('['));
    while (!family.empty() && std::isdigit(static_cast<unsigned char>(family.back()))) family.pop_back();
    for (const Allowance& a : allowances)
        if (listed(a.scenes, scene) && (listed(a.names, name) || listed(a.names, family))) return true;
    return false;
}

// What is wrong with the run after a frame, or "".
// excusedFalls holds the objects whose fall a row has excused: each is judged once, where it
// first goes below kLostY, as a body pushed while it falls may drift back under the field.
std::string fault(const std::string& scene, const Engine& run, std::vector<Obj>& excusedFalls) {
    // The repeats of an allowed duplicate grow the stage by the scene's own rules, so they count
    // only against the ceiling.
    const Stage& stage = run.stage;
    std::map<std::string, int> seen;
    std::size_t counted = 0;
    for (std::uint32_t id : stage.order()) {
        const std::string& name = stage.at(id).name;
        const bool repeat = ++seen[name] >= 2;
        if (!repeat) ++counted;
        if (repeat && !allowed(kAllowedDuplicates, scene, name)) return "\"" + name + "\" stands twice on the stage";
    }
    if (counted > kStageBound || stage.size() > kStageCeiling)
        return "the stage holds " + std::to_string(stage.size()) + " objects";
    for (std::uint32_t id : stage.order()) {
        const DisplayObject& o = stage.at(id);
        const Obj handle = stage.handleOf(id);
        const bool excused = std::find(excusedFalls.begin(), excusedFalls.end(), handle) != excusedFalls.end();
        if (o.y <= kLostY || excused) continue;
        const bool outOfField = o.x < 0 || o.x > kFieldWidth;
        if (!outOfField || !allowed(kAllowedFalls, scene, o.name))
            return "\"" + o.name + "\" is lost below the world at y " + formatNumber(o.y);
        excusedFalls.push_back(handle);
    }
    for (const Obj& hero : {g().runner.hero, g().runnerz.hero})
        if (hero && hero.visible() && hero.y() > kFallenY)
            return hero.name() + " has fallen through the floor to y " + formatNumber(hero.y());
    const double health = g().hud.health;
    if (!std::isfinite(health) || std::floor(health) != health) return "health is " + formatNumber(health);
    return "";
}

// A seeded player: taps anywhere and on what takes touches, drags left and right for a few
// frames, holds, taps several times in one frame, and sends stray moves and ends. Every event
// is also written in the input-script format, so a run can be replayed from the command line.
class RandomPlayer {
public:
    RandomPlayer(std::uint64_t seed, std::FILE* script) : random_(seed), script_(script) {}

    void play(std::int64_t frame, Engine& run) {
        frame_ = frame;
        if (planned_.empty() && chance(6)) startAction(run.stage);
        while (!planned_.empty() && planned_.front().frame == frame) {
            send(run.input, planned_.front().event);
            planned_.erase(planned_.begin());
        }
        std::fflush(script_);
    }

private:
    struct Planned {
        std::int64_t frame;
        TouchEvent event;
    };
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool chance(int oneIn) { return between(1, oneIn) == 1; }

    // A point on the field, or on something that takes touches now (buttons, the heroines).
    void pickPoint(const Stage& stage, int& x, int& y) {
        std::vector<const DisplayObject*> targets;
        for (std::uint32_t id : stage.order()) {
            const DisplayObject& o = stage.at(id);
            if (o.visible && o.onTouch) targets.push_back(&o);
        }
        if (targets.empty() || chance(3)) {
            x = between(0, 479);
            y = between(0, 319);
            return;
        }
        const DisplayObject& target = *targets[between(0, static_cast<int>(targets.size()) - 1)];
        const int reachX = static_cast<int>(target.width * std::abs(target.xScale) / 3);
        const int reachY = static_cast<int>(target.height * std::abs(target.yScale) / 3);
        x = std::clamp(static_cast<int>(std::lround(target.x)) + between(-reachX, reachX), 0, 479);
        y = std::clamp(static_cast<int>(std::lround(target.y)) + between(-reachY, reachY), 0, 319);
    }

    void plan(std::int64_t frame, Phase phase, int x, int y) {
        planned_.push_back({frame, TouchEvent{phase, static_cast<double>(x), static_cast<double>(y), 0, 0}});
    }
    void planTap(std::int64_t frame, const Stage& stage) {
        int x, y;
        pickPoint(stage, x, y);
        plan(frame, Phase::began, x, y);
        plan(frame, Phase::ended, x, y);
    }

    void startAction(const Stage& stage) {
        int x, y;
        switch (between(0, 5)) {
            case 0:
            case 1: planTap(frame_, stage); break;
            case 2: {  // a drag left or right
                pickPoint(stage, x, y);
                const int length = between(3, 10);
                const int step = (chance(2) ? -1 : 1) * between(5, 30);
                plan(frame_, Phase::began, x, y);
                for (int k = 1; k <= length; ++k) plan(frame_ + k, Phase::moved, x + step * k, y);
                plan(frame_ + length, Phase::ended, x + step * length, y);
                break;
            }
            case 3: {  // a hold
                pickPoint(stage, x, y);
                const int length = between(3, 30);
                plan(frame_, Phase::began, x, y);
                plan(frame_ + length, Phase::ended, x, y);
                break;
            }
            case 4:  // a burst of taps in one frame
                for (int k = between(2, 6); k > 0; --k) planTap(frame_, stage);
                break;
            case 5:  // a stray move or end without its began
                pickPoint(stage, x, y);
                plan(frame_, chance(2) ? Phase::moved : Phase::ended, x, y);
                break;
        }
    }

    // A touch starts where its last began was, as the input script has it.
    void send(Input& input, TouchEvent event) {
        if (event.phase == Phase::began) {
            startX_ = event.x;
            startY_ = event.y;
            began_ = true;
        }
        event.xStart = began_ ? startX_ : event.x;
        event.yStart = began_ ? startY_ : event.y;
        input.queueTouch(event);
        std::fprintf(script_, "%lld touch %s %g %g\n", static_cast<long long>(frame_), phaseName(event.phase), event.x,
                     event.y);
    }

    std::mt19937_64 random_;
    std::FILE* script_;
    std::int64_t frame_ = 0;
    std::vector<Planned> planned_;
    double startX_ = 0, startY_ = 0;
    bool began_ = false;
};

std::vector<std::string> everyScene() {
    registerEveryScene();
    return SceneManager::registeredNames();
}

class RandomPlay : public GameFixture, public ::testing::WithParamInterface<std::tuple<std::string, std::uint64_t>> {};

TEST_P(RandomPlay, NothingBreaks) {
    const auto& [sceneName, seed] = GetParam();
    for (const KnownFault& known : kKnownFaults)
        if (sceneName == known.scene) GTEST_SKIP() << "known fault: " << known.fault;
    // The touches go to a file as they are made, so that even a crash leaves its replay behind.
    const std::string label = sceneName + "-" + std::to_string(seed);
    const std::string scriptFile =
        ::testing::TempDir() + "random-play-" + label + "-" + std::to_string(getpid()) + ".txt";
    std::FILE* script = std::fopen(scriptFile.c_str(), "w");
    ASSERT_NE(script, nullptr) << scriptFile;
    std::printf("random play %s: touches in %s\n", label.c_str(), scriptFile.c_str());
    std::fflush(stdout);
    RandomPlayer player(seed, script);
    auto replay = [&](std::int64_t frame) {
        const std::string f = std::to_string(frame);
        return "\nseed " + std::to_string(seed) + ", frame " + f + "; replay: brimwood --headless --scene " +
               sceneName + " --seed " + std::to_string(seed) + " --frames " + f + " --input " + scriptFile +
               " --dump " + f;
    };

    std::int64_t frame = 0;
    std::vector<Obj> excusedFalls;
    try {
        enter(sceneName, seed);
        for (frame = 1; frame <= kFrames; ++frame) {
            player.play(frame, *run);
            run->runFrame();
            const std::string wrong = fault(sceneName, *run, excusedFalls);
            if (!wrong.empty()) {
                ADD_FAILURE() << sceneName << ": " << wrong << replay(frame);
                break;
            }
        }
    } catch (const std::exception& e) {
        ADD_FAILURE() << sceneName << ": " << e.what() << replay(frame);
    }
    std::fclose(script);
    if (!HasFailure()) std::remove(scriptFile.c_str());
}

INSTANTIATE_TEST_SUITE_P(EveryScene, RandomPlay,
                         ::testing::Combine(::testing::ValuesIn(everyScene()), ::testing::ValuesIn(kSeeds)),
                         [](const auto& info) {
                             return std::get<0>(info.param) + "_seed" + std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace bw::test

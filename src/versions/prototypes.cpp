// The prototype worlds: checkscene runs the world with nothing that scores, hurts or ends, and
// its windmills drop chocolate; gamescene jumps while a contact with the floor lasts.
#include "game/names.h"
#include "versions/early_runners.h"
#include "versions/versions.h"

namespace bw {
namespace {

GameRules prototypeRules() {
    GameRules r = earlyRunnerRules();
    r.letterSound = false;
    r.loadHeartRowStep.reset();
    r.firstMonsterHurts = false;
    r.ceilingClamp = false;
    r.creationNeedsHealth = false;
    r.jumpRise = 130;
    r.highestPlatform = 250;
    return r;
}

constexpr int kMonsterLifeMs = 11000;

class Checkscene : public EarlyRunner {
public:
    explicit Checkscene(std::string name = "checkscene", DropStyle style = {}, bool jumpByContacts = false)
        : EarlyRunner(std::move(name), prototypeRules()), style_(style), jumpByContacts_(jumpByContacts) {}

    void load() override {
        EarlyRunner::load();
        g().drop.crecv = 0;
    }

    void gameLoop() override {
        Globals& s = g();
        const double mava = s.runner.mava;
        if (!jumpByContacts_) heroFloorTest(s.runner);
        bobIceCreams();
        recyclePlatforms(rules_.highestPlatform);
        tiePlatformItems();
        testChocolateDrop(
            s.drop, s.world, s.runner.hero, style_,
            [this](int slot) { return [this, slot](const CollisionEvent& e) { onChocolateHitFloor(slot, e); }; },
            [this] { rearmChocolateDrop(); });
        if (jumpByContacts_) carryOutPendingJump(s.runner, rules_.jumpRise);
        standUprightInColumn();
        moveWorldLayers(s.world, mava);
        moveMonsters(mava);
        moveCollectibles(mava);
        moveChocolate(s.drop, style_, mava);
        replaceWorldGroups(s.world);
        monsterHops();
        removePassedMonster();
    }

    // Pickups count for nothing here: a lollipop comes back, an ice cream is only counted.
    void onHeroCollision(const CollisionEvent& e) override {
        Globals& s = g();
        if (e.phase != Phase::began) return;
        if (takeLollipopOrStep(e.other)) return;
        for (Obj& ice : s.items.ice)
            if (e.other == ice) {
                ice.remove();
                s.hud.icenos += 1;
                return;
            }
        if (isPlatform(e.other)) s.runner.jcon1 = 1;
    }

    void spawnPurpleMonster() override {
        spawnHarmlessMonster(g().monsters.monster, "monster", true, 250, &Topuy33::removePurpleMonster);
    }
    void spawnGreenMonster() override {
        spawnHarmlessMonster(g().monsters.monstergn, "monstergn", false, 210, &Topuy33::removeGreenMonster);
    }

    void rearmChocolateDrop() { bw::rearmChocolateDrop(g().drop); }
    void onChocolateHitFloor(int slot, const CollisionEvent& e) {
        chocolateHitFloor(g().drop, g().world, slot, e, [this, slot] { removeCreamPuddle(slot); });
    }
    void removeCreamPuddle(int slot) { bw::removeCreamPuddle(g().drop, slot); }

protected:
    // The load-time monster is a purple one like the rest, with no removal timer.
    void buildFirstMonster() override { g().monsters.monster = harmlessMonster("monster", true, 250); }
    void buildHud() override {}
    void startLoadTimers() override { startMonsterAndIceCreamTimers(); }  // no apple waves, no shop

    // A lollipop taken comes back 10000 ms later; a step body lifts her 50. True when it was one.
    bool takeLollipopOrStep(const Obj& other) {
        Collectibles& items = g().items;
        for (int k = 0; k < 5; ++k)
            if (other == items.lolli[k]) {
                takeLollipopAway(k, [this, k] { respawnLollipop(k); });
                return true;
            }
        if (!isStepBody(other)) return false;
        liftHero(g().runner, kStepLift);
        return true;
    }

private:
    // Walks in and hops, but has no hit points, no attacks and passes through her.
    static Obj harmlessMonster(const std::string& name, bool purple, double y) {
        const Sheets& sheets = g().sheets;
        const double x = purple ? 600 : 400;
        return makeMonster(name, purple ? sheets.sheet2 : sheets.sheet3,
                           purple ? sheets.purpleMonster : sheets.greenMonster, x, y, CollisionListener{},
                           layer::harmlessMonster);
    }
    template <class F>
    void spawnHarmlessMonster(Obj& handle, const std::string& name, bool purple, double y, F remover) {
        handle = harmlessMonster(name, purple, y);
        timers().after(kMonsterLifeMs, 1, timer(remover));
    }

    DropStyle style_;
    bool jumpByContacts_;
};

// The jump is allowed while a contact with a platform or the floor lasts, and a tap only asks
// for it; the step bodies show, the ice creams stay, the pieces start lower and never drift.
class Gamescene : public Checkscene {
public:
    Gamescene() : Checkscene("gamescene", DropStyle{.upFrom = 50, .upTo = 100, .drift = false}, true) {}

    void load() override {
        Checkscene::load();
        g().runner.updj = 0;
        for (Obj& step : g().items.wascor) step.setVisible(true);
    }

    void onHeroTap(const TouchEvent&) override {
        if (g().runner.jcon1 == 1) requestJump(g().runner, timer(&Topuy33::resumeRunAnim));
    }

    // A taken lollipop removed while she touches it ends no contact: the physics reports none.
    void onHeroCollision(const CollisionEvent& e) override {
        Globals& s = g();
        if (e.phase == Phase::ended) {
            s.runner.jcon1 = 0;
            return;
        }
        if (takeLollipopOrStep(e.other)) return;
        if (isPlatform(e.other) || isTopLineTile(s.world, e.other)) s.runner.jcon1 = 1;
    }
};

}  // namespace

void registerPrototypes() {
    SceneManager::registerScene("checkscene", [] { return std::make_unique<Checkscene>(); });
    SceneManager::registerScene("gamescene", [] { return std::make_unique<Gamescene>(); });
}

}  // namespace bw

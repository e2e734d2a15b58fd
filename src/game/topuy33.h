#pragma once
// The shipped game scene. Its handlers are virtual so that a version overrides only those whose
// body is its own; the rules live in the shared verbs the handlers call.
#include <string>

#include "game/collision_layers.h"
#include "game/game_rules.h"
#include "game/globals.h"
#include "platform/engine.h"

namespace bw {

class Topuy33 : public Scene {
public:
    explicit Topuy33(std::string name = "topuy33", GameRules rules = {});
    void load() override;

    const GameRules& rules() const { return rules_; }

    // ---- frame ----
    virtual void gameLoop();
    virtual void tutorialFrame();            // wincon 2
    virtual void gameFrame();                // wincon 3
    virtual void applyGameOverRule();        // shows or hides the game; builds the game-over screen once
    virtual void buildGameOverScreen();      // the version's kind of game-over screen, once
    virtual void buildFullGameOverScreen();  // the reference's

    // ---- heroine and input ----
    virtual void onHeroTap(const TouchEvent& e);
    virtual void resumeRunAnim();
    virtual void onSwipe(const TouchEvent& e);
    virtual void throwApple();  // a left swipe's throw into the first or second slot
    virtual void endSpeedBoost();
    virtual void removeFirstThrownApple();
    virtual void removeSecondThrownApple();
    virtual void onHeroCollision(const CollisionEvent& e);

    // ---- platforms and collectibles ----
    virtual void respawnLollipop(int k);  // k 0..4
    virtual void spawnIceCreams();
    virtual void removeIceCreams();
    virtual void removeIcePopup();
    virtual void dropAppleWave();
    virtual void dropSecondApple();
    virtual void dropThirdApple();
    virtual void removeFirstFallingApple();
    virtual void removeLaterFallingApples();
    virtual void onFallingAppleCollision(int k, const CollisionEvent& e);  // k 0..2

    // ---- monsters and attacks ----
    virtual void spawnPurpleMonster();
    virtual void spawnGreenMonster();
    virtual void spawnPurpleAttack();
    virtual void spawnGreenAttack();
    virtual void removePurpleMonster();
    virtual void removeGreenMonster();
    virtual void removePurpleAttack();
    virtual void removeGreenAttack();
    virtual void removeFirstMonster();
    virtual void removeOuchText();
    virtual void onFirstMonsterCollision(const CollisionEvent& e);
    virtual void onPurpleMonsterCollision(const CollisionEvent& e);
    virtual void onGreenMonsterCollision(const CollisionEvent& e);
    virtual void onPurpleAttackCollision(const CollisionEvent& e);
    virtual void onGreenAttackCollision(const CollisionEvent& e);
    virtual void onFirstThrownAppleHit(const CollisionEvent& e);
    virtual void onSecondThrownAppleHit(const CollisionEvent& e);

    // ---- shop ----
    virtual void spawnShop();
    virtual void removeShop();

    // ---- screens ----
    virtual void showStory(const TouchEvent& e);
    virtual void startTutorial(const TouchEvent& e);
    virtual void startGame(const TouchEvent& e);
    virtual void restartTutorialSteps(const TouchEvent& e);
    virtual void showStoryAgain(const TouchEvent& e);
    // The game start that ends startGame: state 3, the counters, the hearts, the heroine dropped in.
    void beginGame();

    // ---- game over ----
    virtual void onGameOverLetterHitShelf(const CollisionEvent& e);
    virtual void playAgain(const TouchEvent& e);
    virtual void goToMainMenu(const TouchEvent& e);

    // ---- tutorial ----
    virtual void onTutorialHeroTap(const TouchEvent& e);
    virtual void resumeTutorialRunAnim();
    virtual void onTutorialSwipe(const TouchEvent& e);
    virtual void endTutorialSpeedBoost();
    virtual void removeTutorialThrow1();
    virtual void onTutorialHeroCollision(const CollisionEvent& e);
    virtual void dropTutorialApples();
    virtual void removeTutorialApples();
    virtual void showSpeedStep(const TouchEvent& e);
    virtual void showCollectApplesStep(const TouchEvent& e);
    virtual void showAssumeApplesStep();
    virtual void showThrowStep();
    virtual void showTutorialMenu(const TouchEvent& e);
    virtual void blinkPanel();
    virtual void showBlinkPanel();

protected:
    // Load steps, in the load's order; the order is also the drawing order.
    virtual void buildPlatformsAndCollectibles();  // step 3
    virtual void buildFirstIceCreams();            // step 4
    virtual void loadSounds();                     // step 6
    virtual void buildHud();                       // step 10
    virtual void buildLoadHearts();                // step 10, after the HUD
    virtual void buildHero();                      // step 11
    virtual void buildFirstMonster();              // step 13
    virtual void buildTutorialAndScreens();        // steps 14 to 19: tutorial copy, story, first screen
    virtual void buildTutorialHero();              // step 16
    virtual void buildStory();                     // step 17
    virtual void buildFirstScreen();               // step 18: the title or the start screen
    virtual void registerListeners();              // step 20, listeners
    virtual void startLoadTimers();                // step 20, timers
    void startMonsterAndIceCreamTimers();          // the first four of them

    // The platforms' parking at load and at the main menu.
    void parkPlatformsOffPlay();
    // The layer of the tutorial's bodies: their own where they are kept apart from the game's.
    layer::Membership tutorialLayer() const;
    // The game's gestures and pickups act only in the game, unless the version's handlers test no
    // screen state; the spawners and lollipop respawns also need the heroine alive.
    bool gameHandlersAct() const;
    bool spawnersAct() const;
    // What the game creates needs the heroine alive, unless the version creates at game over too.
    bool creationAllowed() const;
    // A monster's or attack's contact acts while its own object exists and the version's state
    // test lets its rule act on this screen.
    bool monsterContactActs(const CollisionEvent& e) const;
    // A game frame's heroine and monsters turned upright, then her x held at 155.
    void standUprightInColumn();

    // Binds a member handler to this scene.
    template <class F> TouchListener touch(F f) { return [this, f](const TouchEvent& e) { (this->*f)(e); }; }
    template <class F> CollisionListener collision(F f) {
        return [this, f](const CollisionEvent& e) { (this->*f)(e); };
    }
    template <class F> Timers::Callback timer(F f) { return [this, f] { (this->*f)(); }; }

    GameRules rules_;
    NextButtonHandlers nextButtons_;  // bound once: a frame makes no new listeners
};

}  // namespace bw

#pragma once
// The shipped game scene. Its handlers are defined in the file of their concern, named in each
// group's banner. Only the handlers a version overrides are virtual; the rules live in the shared
// verbs the handlers call.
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

    // ---- frame (topuy33.cpp) ----
    virtual void gameLoop();  // overridden by the prototypes
    void tutorialFrame();     // in kTutorialScreen
    void gameFrame();         // in kGameScreen

    // ---- heroine and input (heroine.cpp) ----
    virtual void onHeroTap(const TouchEvent& e);  // overridden by gamescene
    void resumeRunAnim();
    void onSwipe(const TouchEvent& e);
    void throwApple();  // a left swipe's throw into the first or second slot
    void endSpeedBoost();
    void removeFirstThrownApple();
    void removeSecondThrownApple();
    virtual void onHeroCollision(const CollisionEvent& e);  // overridden by the prototypes

    // ---- platforms and collectibles (collectibles.cpp) ----
    void respawnLollipop(int k);  // k 0..4
    void spawnIceCreams();
    void removeIceCreams();
    void removeIcePopup();
    void dropAppleWave();
    void dropSecondApple();
    void dropThirdApple();
    void removeFirstFallingApple();
    void removeLaterFallingApples();
    void onFallingAppleCollision(int k, const CollisionEvent& e);  // k 0..2

    // ---- monsters and attacks (monsters.cpp) ----
    virtual void spawnPurpleMonster();  // overridden by the prototypes
    virtual void spawnGreenMonster();   // overridden by the prototypes
    void spawnPurpleAttack();
    void spawnGreenAttack();
    void removePurpleMonster();
    void removeGreenMonster();
    void removePurpleAttack();
    void removeGreenAttack();
    void removeFirstMonster();
    void removeOuchText();
    void onFirstMonsterCollision(const CollisionEvent& e);
    void onPurpleMonsterCollision(const CollisionEvent& e);
    void onGreenMonsterCollision(const CollisionEvent& e);
    void onPurpleAttackCollision(const CollisionEvent& e);
    void onGreenAttackCollision(const CollisionEvent& e);
    void onFirstThrownAppleHit(const CollisionEvent& e);
    void onSecondThrownAppleHit(const CollisionEvent& e);

    // ---- shop (shop_hud.cpp) ----
    void spawnShop();
    void removeShop();

    // ---- screens (screens.cpp) ----
    void showStory(const TouchEvent& e);
    void startTutorial(const TouchEvent& e);
    void startGame(const TouchEvent& e);
    void restartTutorialSteps(const TouchEvent& e);
    void showStoryAgain(const TouchEvent& e);
    // The game start that ends startGame: state 3, the counters, the hearts, the heroine dropped in.
    void beginGame();

    // ---- game over (game_over.cpp) ----
    void applyGameOverRule();        // shows or hides the game; builds the game-over screen once
    void buildGameOverScreen();      // the version's kind of game-over screen, once
    void buildFullGameOverScreen();  // the reference's
    void onGameOverLetterHitShelf(const CollisionEvent& e);
    void playAgain(const TouchEvent& e);
    virtual void goToMainMenu(const TouchEvent& e);  // overridden by the early runners

    // ---- tutorial (its runner, tutorial.cpp) ----
    TutorialRunner& tutorial() { return tutorial_; }

protected:
    // Load steps, in the load's order, which is also the drawing order; each in the file of its concern.
    void buildPlatformsAndCollectibles();  // step 3, collectibles.cpp
    void buildFirstIceCreams();            // step 4, collectibles.cpp
    void loadSounds();                     // step 6, screens.cpp
    virtual void buildHud();               // step 10, shop_hud.cpp; overridden by the prototypes
    void buildLoadHearts();                // step 10, after the HUD, shop_hud.cpp
    void buildHero();                      // step 11, heroine.cpp
    virtual void buildFirstMonster();      // step 13, monsters.cpp; overridden by the prototypes
    void buildTutorialAndScreens();        // steps 14 to 19, topuy33.cpp: tutorial copy, story, first screen
    void buildStory();                     // step 17, screens.cpp
    void buildFirstScreen();               // step 18, screens.cpp: the title or the start screen
    void registerListeners();              // step 20, listeners, topuy33.cpp
    virtual void startLoadTimers();        // step 20, timers, topuy33.cpp; overridden by the prototypes
    void startMonsterAndIceCreamTimers();  // the first four of them

    // Rules the handlers share (topuy33.cpp, and monsterContactActs in monsters.cpp).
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
    template <class F> TouchListener touch(F f) {
        return [this, f](const TouchEvent& e) { (this->*f)(e); };
    }
    template <class F> CollisionListener collision(F f) {
        return [this, f](const CollisionEvent& e) { (this->*f)(e); };
    }
    template <class F> Timers::Callback timer(F f) {
        return [this, f] { (this->*f)(); };
    }

    GameRules rules_;
    TutorialRunner tutorial_;  // on the z records, by rules_.tutorial
};

}  // namespace bw

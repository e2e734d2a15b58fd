#pragma once
// The heroine, her gestures and her throw slots. The tutorial's heroine is a second Runner.
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "game/collision_layers.h"
#include "platform/engine.h"

namespace bw {

struct Runner {
    explicit Runner(std::string suffix) : suffix(std::move(suffix)) {}
    std::string suffix;                         // "" for the game's heroine, "z" for the tutorial's
    Obj hero;                                   // the heroine's sprite: hero, heroz
    double jcon1 = 0;                           // 1 while she may jump (on the floor or a platform), 0 once she jumped
    double mava = 1;                            // the world's scroll speed, points a frame: 1, or 3 in a boost
    double attva = 0;                           // apples she holds to throw
    std::optional<double> lefx;                 // x of the last touch that began left of her
    std::optional<double> tcx;                  // x of the last touch that began right of her
    std::optional<double> lefxm;                // x of the last "moved" event, for the left swipe
    std::optional<double> tcmx;                 // the same x, for the right swipe
    double realcon = 0;                         // above 0 once this touch has thrown: no more throws until it ends
    double confuv = 0;                          // 1 once this touch has boosted: no more boosts until it ends
    std::array<Obj, 2> herattack;               // throw slots herattack1, herattack2
    std::array<std::optional<double>, 2> temy;  // each slot's flight height: her y at the throw
    std::optional<double> hrr;                  // her rotation, degrees, last turned back upright
    std::optional<double> updj;                 // 1 while a jump asked for waits for the next frame, where one can be

    void report(StateFields& out) const;
};

constexpr double kHeroColumn = 155;           // the x both heroines run at
constexpr double kHeroStartY = 156;           // where both heroines are made
constexpr double kFloorY = 273;               // a heroine at this y or lower stands on the floor
constexpr double kBelowFieldY = 600;          // a heroine out of play waits below the field and both floors
constexpr double kTutorialHeroAtPlayY = 700;  // where the tutorial heroine goes when play starts, further below
constexpr double kHeroBackY = 56;             // where play again and the main menu put the game heroine
// Both heroines share the group, so they never collide, and keep no sideways speed: a contact
// may shift one, but she never drifts on.
constexpr BodyOptions kHeroineBody{.type = BodyType::dynamicBody,
                                   .friction = 0,
                                   .bounce = 0,
                                   .group = layer::heroinesGroup,
                                   .keepsNoSidewaysSpeed = true};

// Out of play a heroine is parked: at y, at rest, and she does not fall until she is put back.
// Put back at y, she falls from rest: nothing of an earlier fall or push stays with her.
void parkHero(Runner& r, double y);
void putHeroBack(Runner& r, double y);

// Frame duties.
void holdHeroAtTop(Runner& r);     // tutorial frames: the game heroine parked at y 0
void clampHeroCeiling(Runner& r);  // y below 50 becomes 50
void heroFloorTest(Runner& r);     // jcon1 = 1 while she stands on the floor
double turnUpright(Obj& o);        // turns an object back by its rotation; returns that rotation
void turnUpright(Runner& r);       // the same for her, keeping the rotation read in hrr
void flyThrownApples(Runner& r);   // slots move right by mava + 7 at their flight heights

// Shared verbs of both heroines.
// Lifts her by rise at once (her speed is kept), plays "jump" and spends the enable;
// resumeRun runs 780 ms later and should call runAgain.
void jump(Runner& r, double rise, Timers::Callback resumeRun);
void playJump(Runner& r, Timers::Callback resumeRun);  // "jump" played; resumeRun 780 ms later
// A jump asked for now and carried out by the next frame: updj 1 and "jump" played.
void requestJump(Runner& r, Timers::Callback resumeRun);
void carryOutPendingJump(Runner& r, double rise);  // lifts her by rise once a jump is pending
void runAgain(Runner& r);                          // "right" selected and playing

// Swipes: a touch's start left or right of her is kept in lefx / tcx until a later start
// replaces it. Returns true for a "moved" event, after storing its x in lefxm and tcmx;
// an "ended" event frees the touch's throw and boost.
bool trackSwipe(Runner& r, const TouchEvent& e);
bool leftSwipeDue(const Runner& r);   // 7 or more left of the stored left start, throw not spent
bool rightSwipeDue(const Runner& r);  // 21 or more right of the stored right start, no boost yet

// An apple made at (her x + 44, her y + belowHero) into a throw slot (0 or 1), flying at her
// present height; a dynamic body, friction 0, bounce 0, in the given layer. Returns the slot.
Obj& launchApple(Runner& r, int slot, double belowHero, layer::Membership body = {});
// The game's throw into a slot: an apple from attva, the slot's hit handler and its remover.
void throwIntoSlot(Runner& r, int slot, CollisionListener onHit, Timers::Callback remover);

// mava 3 and the touch's boost spent; endBoost runs 900 ms later.
void startSpeedBoost(Runner& r, Timers::Callback endBoost);
void stopSpeedBoost(Runner& r);  // mava back to 1

void liftHero(Runner& r, double by);  // a step body lifts her at once
constexpr double kStepLift = 50;      // by this much

}  // namespace bw

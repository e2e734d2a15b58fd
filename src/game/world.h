#pragma once
// The scrolling world: backgrounds, clouds, houses, mountains, scenery, ground strip and top
// line. The game and the tutorial each have one copy, laid out and moved by the same rules.
#include <array>
#include <string>
#include <utility>

#include "game/collision_layers.h"
#include "platform/engine.h"

namespace bw {

struct WorldCopy {
    explicit WorldCopy(std::string suffix) : suffix(std::move(suffix)) {}
    std::string suffix;              // "" for the game, "z" for the tutorial copy
    std::array<Obj, 2> bac;          // the backgrounds bac1, bac2
    std::array<Obj, 10> cloud;       // cloud1 ... cloud10
    std::array<Obj, 10> house;       // house1 ... house10
    std::array<Obj, 14> mount;       // the mountains: mount[0] is mount1
    std::array<Obj, 6> tree;         // the scenery's trees tree1 ... tree6
    std::array<Obj, 2> wbody, wfan;  // the windmills' bodies and fans
    std::array<Obj, 2> tent, cicle;  // the scenery's tents and circles
    std::array<Obj, 8> ground;       // the ground strip, ground[1] ... ground[8]
    std::array<Obj, 10> lta;         // the top line's segments, with their static bodies
    double gvx = 40, lby = 316;      // the ground strip's build cursor, x and y
    double ltx = 50, lty = 310;      // the top line's build cursor, x and y

    void report(StateFields& out) const;
};

// Builds the world layers (backgrounds to scenery) in their creation order; with missingOnly a
// layer its handle still holds is kept.
void buildWorldLayers(WorldCopy& w, bool missingOnly = false);
// The ground strip, then the top line with its static bodies in the given layer: the game's
// floor unless a tutorial keeps its own apart.
void buildGroundStrip(WorldCopy& w);
void buildTopLine(WorldCopy& w, layer::Membership bodies = layer::gameFloor);
// A floor laid from a cursor that moves on by one piece after each: tiles 176 apart without
// bodies, top-line segments 189 apart with static bodies. Names are the table's ("ground[3]").
void layGroundStrip(std::array<Obj, 8>& tiles, const std::string& table, double& x, double y);
void layTopLine(std::array<Obj, 10>& segments, const std::string& table, double& x, double y,
                layer::Membership bodies = layer::gameFloor);

// Moves every layer left by speed, then re-places the groups that have left the screen.
void moveWorldLayers(WorldCopy& w, double speed);
void replaceWorldGroups(WorldCopy& w);
inline void scrollWorld(WorldCopy& w, double speed) {
    moveWorldLayers(w, speed);
    replaceWorldGroups(w);
}

// Every one of the 68 layers, for showing and hiding the copy as a whole; or all but the clouds.
void setWorldVisible(WorldCopy& w, bool visible);
void setWorldButCloudsVisible(WorldCopy& w, bool visible);
// Takes the copy off the stage for good, the top line's bodies with it; the clouds may stay.
void removeWorld(WorldCopy& w, bool keepClouds);
// The build cursors back to their load values, for a copy built again.
void resetBuildCursors(WorldCopy& w);

bool isTopLineTile(const WorldCopy& w, const Obj& o);  // one of the copy's top-line segments

}  // namespace bw

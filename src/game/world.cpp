/*
 * Lays out a world copy from tables of starting positions and scrolls it endlessly with the same
 * pieces. Every layer is shifted left by the same amount, then replaceWorldGroups sends groups
 * that have passed a left limit back to the right. The WorldCopy holds all the state: the handles,
 * and the two cursors that the strip builders advance. Layers, ground strip and top line have to
 * be built before the first scroll, because it moves every handle.
 */
#include "game/world.h"

#include "game/names.h"

namespace bw {
namespace {

struct Placement {
    int number;  // the layer's number in its family (mount5 -> 5)
    const char* file;
    double x, y;
};

constexpr Placement kClouds[] = {
    {1, "cloud1.png", 100, 150},   {2, "cloud2.png", 250, 80},  {3, "cloud3.png", 360, 120},
    {4, "cloud4.png", 430, 140},   {5, "cloud5.png", 480, 130}, {6, "cloud1.png", 680, 150},
    {7, "cloud2.png", 830, 80},    {8, "cloud3.png", 940, 120}, {9, "cloud4.png", 1010, 140},
    {10, "cloud5.png", 1050, 130},
};

constexpr Placement kHouses[] = {
    {1, "house1.png", 230, 190},   {2, "house2.png", 290, 190},  {3, "house3.png", 360, 200},
    {4, "house4.png", 630, 213},   {5, "house4.png", 750, 220},  {6, "house1.png", 1230, 190},
    {7, "house2.png", 1290, 190},  {8, "house3.png", 1360, 200}, {9, "house4.png", 1640, 239},
    {10, "house4.png", 2290, 300},
};

// In creation order, which puts the nearer mountains over the farther ones.
constexpr Placement kMountains[] = {
    {5, "mount5.png", 580, 323},   {2, "mount2.png", 430, 299},   {1, "mount1.png", 100, 250},
    {3, "mount3.png", 450, 250},   {4, "mount4.png", 580, 263},   {7, "mount7.png", 850, 268},
    {6, "mount6.png", 700, 273},   {12, "mount5.png", 1380, 323}, {9, "mount2.png", 1430, 299},
    {8, "mount1.png", 1100, 250},  {10, "mount3.png", 1450, 250}, {11, "mount4.png", 1580, 263},
    {14, "mount7.png", 1850, 268}, {13, "mount6.png", 1700, 273},
};

enum class Scenery { tree, wbody, wfan, tent, cicle };
// One list serves five kinds because they are created interleaved. The kind picks both the handle
// array and the base of the name; at.number is the one-based place in that array.
struct SceneryPlacement {
    Scenery kind;
    Placement at;
};
constexpr SceneryPlacement kScenery[] = {
    {Scenery::tree, {1, "tree1.png", 80, 240}},    {Scenery::tree, {4, "tree1.png", 1080, 240}},
    {Scenery::wbody, {1, "wbody.png", 330, 245}},  {Scenery::wfan, {1, "wfan.png", 322, 215}},
    {Scenery::tent, {1, "tent.png", 512, 245}},    {Scenery::tree, {2, "tree2.png", 650, 240}},
    {Scenery::cicle, {1, "cicle.png", 790, 240}},  {Scenery::tree, {3, "tree3.png", 920, 240}},
    {Scenery::wbody, {2, "wbody.png", 1330, 245}}, {Scenery::wfan, {2, "wfan.png", 1322, 215}},
    {Scenery::tent, {2, "tent.png", 1512, 245}},   {Scenery::tree, {5, "tree2.png", 1650, 240}},
    {Scenery::cicle, {2, "cicle.png", 1790, 240}}, {Scenery::tree, {6, "tree3.png", 1920, 240}},
};

// Where a cloud group's members stand from its first cloud.
constexpr double kCloudOffsets[5] = {0, 150, 260, 330, 380};
// Where a mountain group is sent once its last mountain is far off screen.
constexpr double kMountainReturnX[7] = {1100, 1430, 1450, 1580, 1380, 1700, 1850};
// A scenery group's members from its anchor tree.
constexpr double kHouseOffsets[5] = {150, 210, 280, 550, 670};
constexpr double kTileStep = 176;
constexpr double kSegmentStep = 189;

Obj makeImage(const std::string& base, int number, const WorldCopy& w, const Placement& p) {
    return stage().newImage(numberedName(base, number, w.suffix), p.file, p.x, p.y);
}

// There is no case for tree: the trees are an array of six, not two, so a caller has to pick
// w.tree itself first, as buildWorldLayers does. A tree passed here would get the cicle array.
std::array<Obj, 2>& sceneryFamily(WorldCopy& w, Scenery kind) {
    switch (kind) {
        case Scenery::wbody: return w.wbody;
        case Scenery::wfan: return w.wfan;
        case Scenery::tent: return w.tent;
        default: return w.cicle;
    }
}

const char* sceneryBase(Scenery kind) {
    switch (kind) {
        case Scenery::tree: return "tree";
        case Scenery::wbody: return "wbody";
        case Scenery::wfan: return "wfan";
        case Scenery::tent: return "tent";
        default: return "cicle";
    }
}

void forEachLayerButClouds(WorldCopy& w, auto&& fn) {
    for (auto& o : w.bac) fn(o);
    for (auto& o : w.house) fn(o);
    for (auto& o : w.mount) fn(o);
    for (auto& o : w.tree) fn(o);
    for (auto* family : {&w.wbody, &w.wfan, &w.tent, &w.cicle})
        for (auto& o : *family) fn(o);
    for (auto& o : w.ground) fn(o);
    for (auto& o : w.lta) fn(o);
}

void forEachLayer(WorldCopy& w, auto&& fn) {
    forEachLayerButClouds(w, fn);
    for (auto& o : w.cloud) fn(o);
}

void placeCloudGroup(std::array<Obj, 10>& cloud, int first, double x) {
    for (int i = 0; i < 5; ++i) cloud[first + i].setX(x + kCloudOffsets[i]);
}

// Scenery group 0 follows mount1, group 1 follows mount8.
void placeSceneryGroup(WorldCopy& w, int group) {
    // The 20 and the offsets below reproduce the starting layout: mount1 at 100 gives the anchor
    // 80, which puts tree1 at 80, wbody1 at 330 and house5 at 750. The groups are led by mount[0]
    // and mount[7], hence the 7.
    const double anchor = w.mount[group * 7].x() - 20;
    const int t = group * 3;
    w.tree[t].setX(anchor);
    w.wbody[group].setX(anchor + 250);
    w.wfan[group].setX(anchor + 242);
    w.tent[group].setX(anchor + 432);
    w.tree[t + 1].setX(anchor + 570);
    w.cicle[group].setX(anchor + 710);
    w.tree[t + 2].setX(anchor + 840);
    for (int i = 0; i < 5; ++i) w.house[group * 5 + i].setX(anchor + kHouseOffsets[i]);
}

// The table holds the x values mount8 to mount14 start with, and both groups return to them.
// Unlike the clouds, a returning group ignores where the other one stands and how far past the
// limit its last mountain went.
void placeMountainGroup(std::array<Obj, 14>& mount, int first) {
    for (int i = 0; i < 7; ++i) mount[first + i].setX(kMountainReturnX[i]);
}

// Two halves that leapfrog: when one half's first piece reaches `edge`, the other half is put
// right behind its last piece; the rest of each half follows its first piece.
template <std::size_t N> void leapfrog(std::array<Obj, N>& pieces, double edge, double step) {
    // N has to be even, so that both halves are equally long. With the 8 ground tiles, pieces[4]
    // starts at 40 + 4 * 176 = 744 and reaches the edge after 704; pieces[7] is then at 568, so
    // pieces[0] goes to 744.
    constexpr std::size_t half = N / 2;
    if (pieces[half].x() <= edge) pieces[0].setX(pieces[N - 1].x() + step);
    // While the first half leads, pieces[0] is at or below the edge and this runs on each call,
    // putting the second half where it already stands. After the jump above, pieces[0] is far to
    // the right and this is skipped.
    if (pieces[0].x() <= edge) pieces[half].setX(pieces[half - 1].x() + step);
    for (std::size_t i = 1; i < half; ++i) {
        pieces[i].setX(pieces[0].x() + step * static_cast<double>(i));
        pieces[half + i].setX(pieces[half].x() + step * static_cast<double>(i));
    }
}

}  // namespace

void buildWorldLayers(WorldCopy& w, bool missingOnly) {
    // Takes a callable instead of a finished image, so that for a kept handle newImage is not
    // called at all.
    auto make = [missingOnly](Obj& handle, auto&& build) {
        if (!missingOnly || !handle) handle = build();
    };
    make(w.bac[0], [&] { return stage().newImage("bac1" + w.suffix, "background.png", 350, 240); });
    make(w.bac[1], [&] { return stage().newImage("bac2" + w.suffix, "background.png", 1150, 240); });
    for (const auto& p : kClouds) make(w.cloud[p.number - 1], [&] { return makeImage("cloud", p.number, w, p); });
    for (const auto& p : kHouses) make(w.house[p.number - 1], [&] { return makeImage("house", p.number, w, p); });
    for (const auto& p : kMountains) make(w.mount[p.number - 1], [&] { return makeImage("mount", p.number, w, p); });
    for (const auto& s : kScenery) {
        Obj& handle = s.kind == Scenery::tree ? w.tree[s.at.number - 1] : sceneryFamily(w, s.kind)[s.at.number - 1];
        make(handle, [&] { return makeImage(sceneryBase(s.kind), s.at.number, w, s.at); });
    }
}

// The cursor x belongs to the caller and ends one step past the last tile: from 40 it is left at
// 40 + 8 * 176 = 1448, where another strip laid with it would continue.
void layGroundStrip(std::array<Obj, 8>& tiles, const std::string& table, double& x, double y) {
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        tiles[k] = stage().newImage(tableName(table, static_cast<int>(k) + 1), "lineg.png", x, y);
        x += kTileStep;
    }
}

void layTopLine(std::array<Obj, 10>& segments, const std::string& table, double& x, double y,
                layer::Membership bodies) {
    for (std::size_t k = 0; k < segments.size(); ++k) {
        segments[k] = stage().newImage(tableName(table, static_cast<int>(k) + 1), "linetop.png", x, y);
        segments[k].addBody(layer::in(bodies, {.type = BodyType::staticBody, .friction = 0, .bounce = 0}));
        x += kSegmentStep;
    }
}

void buildGroundStrip(WorldCopy& w) { layGroundStrip(w.ground, "ground" + w.suffix, w.gvx, w.lby); }

void buildTopLine(WorldCopy& w, layer::Membership bodies) { layTopLine(w.lta, "lta" + w.suffix, w.ltx, w.lty, bodies); }

void moveWorldLayers(WorldCopy& w, double speed) {
    forEachLayer(w, [speed](Obj& o) { o.setX(o.x() - speed); });
}

// Limits are tested with <= because a step need not land on them exactly. Only travel to the left
// is handled: nothing is brought back from the right.
void replaceWorldGroups(WorldCopy& w) {
    if (w.cloud[4].x() <= -130) placeCloudGroup(w.cloud, 0, w.cloud[9].x() + 200);  // 1
    if (w.cloud[9].x() <= -130) placeCloudGroup(w.cloud, 5, w.cloud[4].x() + 200);  // 2
    if (w.tree[2].x() <= -100) {                                                    // 3
        // The anchor mount1 returns only in step 6. From the starting layout tree3 reaches -100
        // after 1020 and mount7 reaches -200 after 1050; in between, this computes the x values
        // the group already has. On the call after the mountains' return it follows mount1 to the
        // right.
        placeSceneryGroup(w, 0);
        // The heights house9 and house10 are built with; they replace the 213 and 220 that house4
        // and house5 start with.
        w.house[3].setY(239);
        w.house[4].setY(300);
    }
    if (w.tree[5].x() <= -100) placeSceneryGroup(w, 1);           // 4
    for (auto& fan : w.wfan) fan.rotate(2);                       // 5
    if (w.mount[6].x() <= -200) placeMountainGroup(w.mount, 0);   // 6
    if (w.mount[13].x() <= -200) placeMountainGroup(w.mount, 7);  // 7
    if (w.bac[0].x() <= -450) w.bac[0].setX(w.bac[1].x() + 800);  // 8
    if (w.bac[1].x() <= -450) w.bac[1].setX(w.bac[0].x() + 800);  // 9
    leapfrog(w.ground, 40, kTileStep);                            // 10 to 12
    leapfrog(w.lta, 50, kSegmentStep);                            // 13 to 15
}

void setWorldVisible(WorldCopy& w, bool visible) {
    forEachLayer(w, [visible](Obj& o) { o.setVisible(visible); });
}

bool isTopLineTile(const WorldCopy& w, const Obj& o) {
    for (const Obj& tile : w.lta)
        if (o == tile) return true;
    return false;
}

void resetBuildCursors(WorldCopy& w) {
    // A new copy supplies the member defaults, so the start values stand only in the struct. A
    // finished build leaves gvx at 1448 and ltx at 1940.
    const WorldCopy fresh{w.suffix};
    w.gvx = fresh.gvx;
    w.lby = fresh.lby;
    w.ltx = fresh.ltx;
    w.lty = fresh.lty;
}

void setWorldButCloudsVisible(WorldCopy& w, bool visible) {
    forEachLayerButClouds(w, [visible](Obj& o) { o.setVisible(visible); });
}

void removeWorld(WorldCopy& w, bool keepClouds) {
    const auto remove = [](Obj& o) { o.remove(); };
    if (keepClouds)
        forEachLayerButClouds(w, remove);
    else
        forEachLayer(w, remove);
}

void WorldCopy::report(StateFields& out) const {
    bw::report(out, {{"gvx", gvx}, {"lby", lby}, {"ltx", ltx}, {"lty", lty}}, suffix);
}

}  // namespace bw

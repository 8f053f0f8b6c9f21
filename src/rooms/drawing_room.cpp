/*
 * Lays out the room's pictures, registers the seven repairs and builds the popups for the photos,
 * the tea table, the wall carpet and the window. init() runs in a fixed order: the room view
 * first, because later steps dereference its sprites, then the probe, the tasks and the later
 * phase. The table and the carpet install their own touch handlers, which use a sprite's opacity
 * as the state of that piece; the photos and the panes hand a list of places to fitPieces(). Each
 * of these four popups ends in a callback that updates the matching object in the room.
 */
#include "rooms/drawing_room.h"

#include <fmt/format.h>

#include "rooms/mechanics/piece_fit.h"

using namespace stage;
using namespace rooms;

namespace {

struct TaskStart {
    Point marker;
    Hand firstHint;
};

// Tasks in their numbers: the marker over each broken thing and the hand that the popup opens with.
constexpr std::array<TaskStart, 7> kTasks = {{
    {{744, 623}, dragHint({572, 179}, {591, 387})},  // 1 photo frames
    {{666, 445}, pressHint({694, 258})},             // 2 torn pillow
    {{507, 438}, dragHint({592, 394}, {627, 173})},  // 3 big sofa
    {{174, 199}, dragHint({597, 309}, {737, 167})},  // 4 armchair
    {{488, 232}, pressHint({397, 315})},             // 5 tea table
    {{131, 469}, dragHint({726, 364}, {419, 361})},  // 6 wall carpet
    {{473, 611}, dragHint({617, 166}, {371, 365})},  // 7 window
}};

// These numbers count the rows of kTasks from 1, and init() adds the tasks in row order. A row
// moved there must move here too: kCarpet is 6 because the carpet is the sixth row.
enum TaskNumber { kFrames = 1, kPillow, kSofa, kChair, kTable, kCarpet, kWindow };

// The photos in kPhotos belong slightly off these centres, photo 1 at (287, 387) against frame 1
// at (289, 384), so moving a frame means moving its photo's place as well.
constexpr std::array<Point, 4> kFrameAt = {{{289, 384}, {403, 350}, {406, 450}, {554, 396}}};
// The first hint of the frames task shows the last row: from near (545, 201), where photo 4 waits,
// to near (556, 399), where it belongs.
constexpr PiecePlace kPhotos[] = {
    {nullptr, {287, 387}, "DR_Popup1_Photo1.png", {706, 418}, {}},
    {nullptr, {403, 353}, "DR_Popup1_Photo2.png", {400, 209}, {}},
    {nullptr, {404, 455}, "DR_Popup1_Photo3.png", {690, 261}, {}},
    {nullptr, {556, 399}, "DR_Popup1_Photo4.png", {545, 201}, {}},
};
// A new pane of glass into each hole; the hand then shows the other one.
constexpr PiecePlace kPanes[] = {
    {"DR_Popup7CrackWindow1.png",
     {354, 377},
     "DR_Popup7RepairWindow1.png",
     {590, 189},
     dragHint({752, 177}, {477, 290})},
    {"DR_Popup7CrackWindow2.png",
     {457, 302},
     "DR_Popup7RepairWindow2.png",
     {732, 190},
     dragHint({617, 166}, {371, 365})},
};

// The tea table: the broken one is tapped away, the new one comes in and goes where it stood.
constexpr Point kNewTableBuilt{1284, 332}, kNewTableWaits{1584, 332}, kNewTableArrives{684, 332};
// Equal to the place of the broken table in buildTableTask(), so the new one ends exactly where
// the old one stood.
constexpr Point kTableStands{376, 327};
// The new table only has to touch this area to be taken; it then glides the rest of the way to
// kTableStands.
constexpr Rect kTableDropArea{397, 327, 50, 50};  // design points, not scaled

// The glue tube's round about the patch; its nozzle is drawn at (-47, -33) from its centre.
constexpr std::array<NeedleStep, 9> kGluePath = {{{{444, 505}, 0.2f},
                                                  {{480, 484}, 0.2f},
                                                  {{490, 348}, 0.5f},
                                                  {{409, 343}, 0.2f},
                                                  {{423, 355}, 0.05f},
                                                  {{407, 365}, 0.05f},
                                                  {{417, 446}, 0.4f},
                                                  {{397, 510}, 0.2f},
                                                  {{441, 506}, 0.1f}}};

}  // namespace

DrawingRoom::~DrawingRoom() = default;

bool DrawingRoom::init() {
    buildHead("DrawingRoom_Bg.png", {.laterPhase = RoomStyle::LaterPhase::AlsoDuringRepairs,
                                     .markerTaps = RoomStyle::MarkerTaps::Open});
    // Must come before the opensTask() calls and buildLaterPhase(), which rely on the sprites it
    // stores; until then those pointers are null.
    buildRoomView();
    // The point of the sofa and chair needles and the vacuum's nozzle: never seen, behind the room.
    probe = &make<Sprite>(-1, "dot.png");
    // vacuum() tests this dot's box against the dirt, so its size decides how near the nozzle must
    // come.
    probe->setScale(0.3f);
    probe->setPosition(parkedPosition);
    for (const TaskStart& start : kTasks) addTask(start.marker, start.firstHint);
    buildFramesTask(task(kFrames));
    buildPillowTask(task(kPillow));
    // The sofa and armchair builders copy the probe pointer into their sewing parts, so the probe
    // has to exist by now; made later, it would reach them as null.
    buildSofaTask(task(kSofa));
    buildChairTask(task(kChair));
    buildTableTask(task(kTable));
    buildCarpetTask(task(kCarpet));
    buildWindowTask(task(kWindow));

    // What opens which task, in the order of the tests. The torn pillow's picture covers the
    // rectangle (605, 349, 93 x 66) that also opens it.
    opensTask(*wallFrames, kFrames);
    opensTask(*tornPillow, kPillow);
    opensTask(*armchair, kChair);
    opensTask(*bigSofa, kSofa);
    opensTask(*teaTable, kTable);
    opensTask(*tornWallCarpet, kCarpet);
    opensTask(*window, kWindow);
    buildLaterPhase();
    stretchOnNotch(*floorDirts[1]);
    buildTail("DrawingRoom_Bg_x.png");
    return true;
}

void DrawingRoom::buildRoomView() {
    // The same six points stand in kFloorDirtAt for the markers of the later phase; change both
    // together.
    constexpr std::array<Point, 6> dirtAt = {
        {{517, 136}, {373, 215}, {793, 54}, {748, 190}, {951, 209}, {543, 104}}};
    // The arrays of numbered objects are filled from slot 1, so an index equals the number in the
    // picture's name and slot 0 stays null. Patch 6 lies almost at the centre of the carpet put
    // below, and it alone gets layer 1.
    for (int k = 1; k <= 6; ++k)
        floorDirts[static_cast<std::size_t>(k)] = &put(
            fmt::format("DR_FloorDirt{}.png", k), dirtAt[static_cast<std::size_t>(k - 1)], k == 6 ? 1 : 0);
    wallFrames = &put("DR_Frames1.png", {842, 550});
    put("DR_Carpet.png", {540, 99});
    teaTable = &put("DR_BGTipoi.png", {527, 128}, 1);
    sideTable = &put("DR_BGTable2.png", {880, 130});
    tableLeg = &put("DR_BG_TabelLeg.png", {929, 77});
    put("DR_Cupboard.png", {892, 334});
    put("DR_Watch.png", {332, 590});
    window = &put("DR_Window1.png", {502, 557});
    bigSofa = &put("DR_BigSofa2.png", {503, 333});
    sofaSprings[1] = &put("DR_Spring1.png", {483, 407});
    sofaSprings[2] = &put("DR_Spring2.png", {532, 407});
    crown = &put("DR_Crown.png", {859, 175});
    // The crown and the second lamp part start lying on their side; tidyTap() turns them back to
    // 0.
    crown->setRotation(-90);
    tornWallCarpet = &put("DR_CarpetTorn.png", {134, 396});
    lampParts[1] = &put("DR_Lamp1.png", {53, 362});
    lampParts[2] = &put("DR_Lamp2.png", {295, 39});
    lampParts[2]->setRotation(90);
    armchair = &put("DR_BGSofa1.png", {157, 167});
    constexpr std::array<Point, 5> shelfAt = {{{164, 554}, {243, 219}, {326, 184}, {269, 590}, {213, 513}}};
    for (int k = 1; k <= 5; ++k)
        shelfItems[static_cast<std::size_t>(k)] =
            &put(fmt::format("DR_BookshelfObj{}.png", k), shelfAt[static_cast<std::size_t>(k - 1)]);
    put("DR_Pillow.png", {910, 418});
    tornPillow = &put("DR_TornSofaPillow.png", {655, 388});
    potParts[1] = &put("DR_PotObj1.png", {534, 209}, 1);
    potParts[2] = &put("DR_PotObj2.png", {614, 182}, 1);
    // Repeated as kDustAt for the dust markers; keep the two lists equal.
    constexpr std::array<Point, 3> dustAt = {{{503, 609}, {501, 329}, {120, 255}}};
    for (int k = 1; k <= 3; ++k)
        dustPatches[static_cast<std::size_t>(k)] =
            &put(fmt::format("DR_Tool1Dust{}.png", k), dustAt[static_cast<std::size_t>(k - 1)]);
}

// --- popup 1: each photo into the frame of its own number
void DrawingRoom::buildFramesTask(Task& t) {
    for (std::size_t k = 0; k < kFrameAt.size(); ++k)
        put(*t.popup, fmt::format("DR_Popup1_Frame{}.png", k + 1), kFrameAt[k]);
    // No whole picture is given, because the loop above has already put the four frames.
    fitPieces(*this, t,
              {.whole = nullptr,
               .wholeAt = {},
               .places = kPhotos,
               .glideSeconds = 0.3f,
               .topmostPicked = true,
               .finishDelay = 0.2f},
              [this] { wallFrames->setImage("DR_Frames2.png"); });
}

// --- popup 5: the broken tea table tapped away, the new one set in its place
void DrawingRoom::buildTableTask(Task& t) {
    put(*t.popup, "DR_Tipoi1.png", {368, 278});
    Sprite& broken = put(*t.popup, "DR_Tipoi2.png", {376, 327});
    Sprite& fresh = put(*t.popup, "DR_Tipoi2_1.png", kNewTableBuilt);
    // Two steps share this handler: a tap that sends the broken table off, then the pick of the
    // new one. The broken table's opacity keeps the first step from running twice.
    t.touchBegan = [this, &broken, &fresh](Point p) {
        if (broken.boundingBox().contains(p) && broken.opacity() == state::untouched) {
            audio().playEffect("tapButton.mp3");
            // The 1.6 equals the new table's 1.1 s wait plus its 0.5 s slide, started below.
            popupHint(dragHint({720, 318}, {454, 319}, 1.6f));
            broken.setOpacity(state::used);
            broken.run(seq(moveTo(0.3, scaledPoint({389, 461})), moveTo(0.8, scaledPoint({1589, 461}))));
            // The wait of 1.1 s is the broken table's 0.3 s lift plus its 0.8 s slide, so the new
            // one sets off when the old one has finished.
            fresh.run(seq(delay(1.1), moveTo(0.5, scaledPoint(kNewTableArrives))));
            return true;
        }
        return fresh.boundingBox().contains(p) && fresh.opacity() == state::untouched && pick(fresh, 1);
    };
    t.touchMoved = [this, &t, &fresh](Point) {
        if (!fresh.boundingBox().intersects(kTableDropArea)) return;
        audio().playEffect("put.mp3");
        // No longer untouched, so touchBegan refuses to pick up the table once it is placed.
        fresh.setOpacity(state::loaded);
        accept(fresh);
        fresh.run(moveTo(0.2, scaledPoint(kTableStands)));
        completeTask(t, 0.5f, [this] { teaTable->setImage("DR_BGTipoi2.png"); });
    };
    // This start is 300 points farther right than kNewTableBuilt. The slide in touchBegan goes to
    // a fixed point in a fixed time, so a farther start only makes it faster.
    t.reset = [this, &fresh] { fresh.setPosition(scaledPoint(kNewTableWaits)); };
}

// --- popup 6: the patch onto the hole, then the glue round it
void DrawingRoom::buildCarpetTask(Task& t) {
    put(*t.popup, "DR_WallCarpet.png", {439, 337});
    Sprite& hole = put(*t.popup, "DR_TornCarpet.png", {398, 392});
    Sprite& patch = put(*t.popup, "DR_RepairCarpet.png", {707, 391});
    auto& glue = t.popup->make<ProgressBar>(0, "DR_GlueCarpet.png", ProgressBar::Kind::Radial);
    glue.setPosition(scaledPoint({398, 392}));
    glue.setPercentage(0);
    Sprite& tube = put(*t.popup, "DR_Glue.png", {763, 203});
    // The patch's state orders the work: while it is untouched only the patch can be picked, and
    // the glue answers only once the patch is used. The test for running actions also refuses the
    // tube while it is still moving.
    t.touchBegan = [this, &patch, &tube](Point p) {
        if (patch.boundingBox().contains(p) && patch.opacity() == state::untouched) return pick(patch, 1);
        return tube.boundingBox().contains(p) && tube.runningActions() == 0 &&
               patch.opacity() == state::used && pick(tube, 2);
    };
    t.touchMoved = [this, &t, &hole, &patch, &glue, &tube](Point) {
        if (draggedSprite() == &patch && hole.isVisible() &&
            patch.boundingBox().intersects(hole.boundingBox())) {
            accept(patch);
            audio().playEffect("put.mp3");
            patch.setOpacity(state::used);
            patch.run(moveTo(0.2, hole.position()));
            // Waits out the patch's 0.2 s glide, so the hole does not vanish before it is covered.
            // The glue test below goes on using the hidden hole's box as its target.
            hole.run(seq(delay(0.2), stage::hide()));
            popupHint(dragHint({777, 164}, {419, 361}, 0.4f));
        } else if (draggedSprite() == &tube && tube.opacity() == state::untouched &&
                   tube.boundingBox().intersects(hole.boundingBox())) {
            // Set at once, so the round, its sounds and the completion start a single time.
            tube.setOpacity(state::used);
            accept(tube);
            tube.setImage("DR_GlueUse1.png");
            // The path gives the tube's centre, not its nozzle. The first step, (444, 505), brings
            // the nozzle to (397, 472), 80 above the patch's centre at (398, 392); the last, (441,
            // 506), brings it to (394, 473), almost back to the start. After the 0.2 s wait the
            // steps add up to 1.9 s.
            std::vector<Action> round = {delay(0.2)};
            for (const NeedleStep& step : kGluePath)
                round.push_back(moveTo(step.seconds, scaledPoint(step.to)));
            tube.run(sequence(std::move(round)));
            const auto squeeze = [] { audio().playEffect("glue.mp3"); };
            // Two squeezes, at 0.2 s and 1.2 s, spread over the 2 s in which the glue bar fills.
            background->run(seq(delay(0.2), call(squeeze), delay(1), call(squeeze), delay(1)));
            // The bar fills from 0.2 s to 2.2 s, just outlasting the tube's round, which ends at
            // 2.1 s. Then glue, patch and tube all go, leaving the carpet picture put first.
            glue.run(seq(delay(0.2), progressFromTo(2, 0, 100), call([&glue, &patch, &tube] {
                             glue.setPercentage(0);
                             patch.setVisible(false);
                             tube.setVisible(false);
                         })));
            // The 2.5 s leave 0.3 s after the glue has gone at 2.2 s.
            completeTask(t, 2.5f, [this] { tornWallCarpet->setVisible(false); });
        }
    };
}

// --- popup 7: two new panes of glass into the cracked window
void DrawingRoom::buildWindowTask(Task& t) {
    // Unlike the photos, the panes have a whole picture, the window itself, handed over here
    // instead of being put beforehand.
    fitPieces(*this, t,
              {.whole = "DR_Popup7Window.png",
               .wholeAt = {409, 388},
               .places = kPanes,
               .placedSound = "window glass.mp3",
               .glideSeconds = 0.2f,
               .soundOnDrop = true,
               .topmostPicked = true,
               .finishDelay = 0.3f},
              [this] { window->setImage("DR_Window2.png"); });
}

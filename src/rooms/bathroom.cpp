/*
 * Builds the bathroom scene and the touch logic of its six repairs. init places the room view,
 * adds a task per kTasks entry, then has build methods fill the popups and install touchBegan and
 * touchMoved closures on the tasks. touchBegan starts a drag through pick or answers a tap, and
 * touchMoved accepts a dragged piece once its box meets its target. The last step calls
 * completeTask with a callback that changes the room picture. Progress is kept in sprite opacity,
 * scale and visibility, plus two counters for the shower, and actions running on the background
 * hold back some touches.
 */
#include "rooms/bathroom.h"

#include <fmt/format.h>

#include "app/globals.h"

using namespace stage;
using namespace rooms;

namespace {

// Numbering starts at 1 and follows the rows of kTasks, because init adds the tasks in that order
// and then looks them up by these numbers. Reorder both together.
enum TaskNumber { kMirror = 1, kBasin, kPot, kShower, kWindow, kToilet };

// Points are in design units, before the scale by sx and sy.
struct TaskSpec {
    Point marker;
    Hand firstHint;
};

// Tasks in their numbers: the marker over each broken thing and the hand that the popup opens with.
// The cleaner bottle is drawn right of its centre, so that on its loops it stays inside the frame;
// the hands that pick it start over the bottle as drawn, 90 and 73 points right of where the centre's
// hand would.
constexpr std::array<TaskSpec, 6> kTasks = {{
    {{141, 536}, pressHint({421, 342})},
    {{141, 347}, dragHint({803, 329}, {413, 322})},
    {{277, 275}, dragHint({717, 277}, {472, 368})},
    {{518, 137}, dragHint({561, 317}, {431, 388})},
    {{552, 559}, pressHint({393, 306})},
    {{878, 322}, dragHint({792, 178}, {434, 308})},
}};

// The loops that the cleaner bottle pours along, over the basin and over the toilet bowl.
constexpr std::array<Point, 18> kBasinPourPath = {{{312, 472},
                                                   {383, 468},
                                                   {424, 456},
                                                   {444, 436},
                                                   {446, 393},
                                                   {441, 338},
                                                   {423, 304},
                                                   {387, 272},
                                                   {341, 253},
                                                   {285, 250},
                                                   {251, 257},
                                                   {219, 274},
                                                   {199, 312},
                                                   {179, 342},
                                                   {173, 386},
                                                   {181, 424},
                                                   {212, 459},
                                                   {263, 469}}};
constexpr std::array<Point, 16> kToiletPourPath = {{{352, 444},
                                                    {381, 435},
                                                    {420, 416},
                                                    {439, 378},
                                                    {440, 338},
                                                    {427, 303},
                                                    {404, 272},
                                                    {375, 254},
                                                    {344, 246},
                                                    {305, 264},
                                                    {285, 289},
                                                    {266, 317},
                                                    {258, 351},
                                                    {264, 390},
                                                    {281, 421},
                                                    {317, 442}}};

// Seconds per move. The basin's 18 points make 19 moves with the one back to the start, so 19 *
// 0.2 = 3.8 s. The toilet's 16 make 17 moves and a 0.2 s pause, so 3.6 s. The delays in the two
// pouring tasks repeat these totals as plain numbers and must change with the step or the paths.
constexpr float kPourStep = 0.2f;
constexpr int kGlueSounds = 4;        // one a second while the cleaner soaks in
// Tested for equality as the sign that wiping is done. Wiping itself stops at 149 or 150, so 140
// is reached only when the wiper's last move sets it.
constexpr Opacity kBasinWiped = 140;  // basin dirt and liquid once wiped: the tap then answers
constexpr Opacity kWipeUntil = 150;   // the dirt is wiped off below this
constexpr int kWipeStep = 2;
// The flush button has no flag of its own: its opacity says whether it may be pressed.
constexpr Opacity kFlushArmed = state::used;

// Compares bounding boxes, not drawn shapes, so a piece counts as arrived as soon as the corners
// of the boxes overlap.
bool meets(const Sprite& a, const Sprite& b) { return a.boundingBox().intersects(b.boundingBox()); }

}  // namespace

// Tasks 1 and 5: the broken glass tapped away, the new glass slid in and dragged into place.
struct Bathroom::GlassSwap {
    // All points are in design units. The broken glass leaves to exit, the new one waits at
    // slideTo to be dragged, and restAt is where it settles once it meets the target.
    Point exit;
    Hand afterTap;
    Point slideTo;
    Point restAt;
};

namespace {
// The broken glass takes 0.5 s to leave and the new one 0.5 s to slide in, so the hand shows up
// when there is something to drag.
constexpr float kGlassHintDelay = 1.0f;
}

bool Bathroom::init() {
    buildHead("Bathroom_Bg.png", {.laterPhase = RoomStyle::LaterPhase::EitherOr,
                                  .markerTaps = RoomStyle::MarkerTaps::Open,
                                  .closeNeedsIdle = true,
                                  .busyAfterDrag = true});
    buildRoomView();
    // This loop has to run before any task(...) lookup below, since it creates the tasks that the
    // build methods fill.
    for (const TaskSpec& spec : kTasks) addTask(spec.marker, spec.firstHint).marker->setZ(1);
    buildLaterPhase();

    // The mirror's frame serves as the drop target. The last argument is the room's side of the
    // repair: it swaps the small mirror's picture behind the popup.
    Task& mirror = task(kMirror);
    Sprite& frame = put(*mirror.popup, "Bathroom_Mirror.png", {406, 353});
    Sprite& brokenMirror = put(*mirror.popup, "Bathroom_MirrorGlass1.png", {403, 357});
    Sprite& newMirror = put(*mirror.popup, "Bathroom_MirrorGlass2.png", {1574, 362});
    buildGlassTask(mirror, frame, brokenMirror, newMirror,
                   {{1103, 357}, dragHint({610, 304}, {434, 314}, kGlassHintDelay), {574, 362}, {403, 357}},
                   [this] { mirrorGlass->setImage("Bathroom_MirrorGlass2.png"); });
    buildBasinTask(task(kBasin));
    buildPotTask(task(kPot));
    buildShowerTask(task(kShower));
    Task& window = task(kWindow);
    put(*window.popup, "Bathroom_PopupWindow.png", {345, 330});
    // An invisible copy of the repaired pane marks where the new one belongs. It is never shown;
    // only its box is used, as the drop target.
    Sprite& glassPlace = put(*window.popup, "Bathroom_PopupWindowRepair.png", {347, 340});
    glassPlace.setVisible(false);
    Sprite& brokenPane = put(*window.popup, "Bathroom_PopupWindowBreak.png", {347, 340});
    Sprite& newPane = put(*window.popup, "Bathroom_PopupWindowRepair.png", {1575, 348});
    buildGlassTask(window, glassPlace, brokenPane, newPane,
                   {{1103, 340}, dragHint({614, 294}, {365, 295}, kGlassHintDelay), {575, 348}, {347, 340}},
                   [this] { windowGlass->setImage("Bathroom_WindowGlass2.png"); });
    buildToiletTask(task(kToilet));

    // What opens which task, in the order of the tests.
    opensTask(*mirrorFrame, kMirror);
    opensTask(*sink, kBasin);
    // Both pot sprites lead to the same repair, so a tap on either the pot or the loose plant part
    // opens it.
    opensTask(*pots[1], kPot);
    opensTask(*pots[2], kPot);
    opensTask(*shower, kShower);
    opensTask(*windowFrame, kWindow);
    opensTask(*toilet, kToilet);

    // The tools of the later phase draw above the popups' layers only once those are gone.
    cleaningTools[1] = &put("KV_CleanTool2.png", {1558, 468});
    cleaningTools[2] = &put("KV_CleanTool3.png", {1550, 203});
    // As a child of the vacuum, the effect follows it without being moved itself.
    vacuumEffect = &cleaningTools[2]->make<ParticleSystem>(0, "vacuumParticles.plist");
    vacuumEffect->setPosition({16, 30});
    vacuumEffect->setDuration(-1);
    // Stands in for the vacuum's nozzle when dirt is tested for contact. It is parked until a drag
    // places it, so that it touches no dirt in the meantime.
    probe = &make<Sprite>(-1, "dot.png");
    probe->setScale(0.5f);
    probe->setPosition(parkedPosition);

    stretchOnNotch(*floorDirts[1]);
    buildTail("Bathroom_Bg_x.png");
    return true;
}

void Bathroom::buildRoomView() {
    // The sprite arrays count from 1 to match the picture numbers, while the local position tables
    // count from 0, hence the i - 1.
    for (int i = 1; i <= 3; ++i) {
        constexpr std::array<Point, 3> at = {{{512, 149}, {209, 43}, {379, 48}}};
        floorDirts[static_cast<std::size_t>(i)] =
            &put(fmt::format("Bathroom_FloorDust{}.png", i), at[static_cast<std::size_t>(i - 1)]);
    }
    towel = &put("Bathroom_Towel.png", {397, 522});
    windowGlass = &put("Bathroom_WindowGlass1.png", {551, 507});
    windowFrame = &put("Bathroom_Window.png", {553, 472});
    sink = &put("Bathroom_Sink.png", {143, 256});
    toilet = &put("Bathroom_Toilet1.png", {884, 388});
    stools[1] = &put("Bathroom_Stool1.png", {723, 102});
    pots[1] = &put("Bathroom_Pot1.png", {284, 188});
    mirrorGlass = &put("Bathroom_MirrorGlass1.png", {143, 534}, 1);
    stools[2] = &put("Bathroom_Stool2.png", {893, 81});
    pots[2] = &put("Bathroom_Pot2.png", {328, 113});
    mirrorFrame = &put("Bathroom_Mirror.png", {145, 531});
    bathTub = &put("Bathroom_BathTub1.png", {500, 276});
    bathTubTowel = &put("Bathroom_BathTubTowel.png", {583, 217});
    shower = &put("Bathroom_Shower.png", {525, 90});
    flushPart = &put("Bathroom_Flush.png", {568, 38});
    soapCases[1] = &put("Bathroom_SoapCase1.png", {269, 452});
    soapCases[2] = &put("Bathroom_SoapCase2.png", {128, 60});
    perfume = &put("Bathroom_Perfume.png", {217, 74});
    constexpr std::array<Point, 6> dustAt = {
        {{455, 205}, {881, 581}, {554, 494}, {394, 530}, {141, 319}, {886, 279}}};
    // Patches 1 to 4 are left for the cloth in the later phase. Patch 5 lies on the sink and patch
    // 6 on the toilet, and those two are removed by the basin and toilet repairs.
    for (int i = 1; i <= 6; ++i)
        dustPatches[static_cast<std::size_t>(i)] =
            &put(fmt::format("Bathroom_Dust{}.png", i), dustAt[static_cast<std::size_t>(i - 1)]);
}

// --- tasks 1 and 5: the glass swapped
void Bathroom::buildGlassTask(Task& t, Sprite& target, Sprite& broken, Sprite& fresh, const GlassSwap& swap,
                              std::function<void()> repair) {
    // The closures below outlive this call, and swap refers to a temporary made in init, so its
    // points and hint are copied into locals and captured by value. The sprites are captured by
    // reference and must live as long as the task can be touched.
    const Point exit{swap.exit.x * sx, swap.exit.y * sy}, slideTo{swap.slideTo.x * sx, swap.slideTo.y * sy};
    const Point restAt{swap.restAt.x * sx, swap.restAt.y * sy};
    const Hand afterTap = swap.afterTap;
    t.closeAlwaysTested = true;
    t.touchBegan = [this, &broken, &fresh, exit, slideTo, afterTap](Point p) {
        // Refuses a second tap while the broken glass is leaving, and a pick of the new glass
        // while it is still sliding in.
        const auto idle = [this](const Sprite& s) { return s.runningActions() == 0 && backgroundFree(); };
        if (broken.boundingBox().contains(p) && idle(broken)) {
            audio().playEffect("tapButton.mp3");
            hideHintClass();
            popupHint(afterTap);
            // Scaling to 0 after the slide leaves the old glass no box to be tapped again.
            broken.run(seq(moveTo(0.5, exit), scaleTo(0, 0.0f)));
            // The 0.5 s wait lets the broken glass clear the place first; the new one arrives 1.0
            // s after the tap.
            fresh.run(seq(delay(0.5), moveTo(0.5, slideTo)));
            return true;
        }
        return fresh.boundingBox().contains(p) && idle(fresh) && pick(fresh, 1);
    };
    t.touchMoved = [this, &t, &target, &fresh, restAt, repair = std::move(repair)](Point) {
        // Moves count only while the new glass is the sprite being dragged, and nothing happens
        // until it overlaps the target.
        if (draggedSprite() != &fresh || !meets(fresh, target)) return;
        accept(fresh);
        // The sound waits as long as the glass takes to settle, 0.3 s, so it is heard on arrival.
        background->run(seq(delay(0.3), call([] { audio().playEffect("window glass.mp3"); })));
        fresh.run(moveTo(0.3, restAt));
        completeTask(t, 0.7f, repair);
    };
}

// --- the cleaner bottle's loop, then it fades away
void Bathroom::pourAlong(Sprite& tool, std::span<const Point> path, float pause) {
    // Builds one sequence: to the first point, an optional pause there, through the rest, back to
    // the first point, then out of sight. The path must not be empty, because front() is read
    // without a check.
    std::vector<Action> steps;
    const auto at = [this](Point p) { return Point{p.x * sx, p.y * sy}; };
    steps.push_back(moveTo(kPourStep, at(path.front())));
    if (pause > 0) steps.push_back(delay(pause));
    for (std::size_t i = 1; i < path.size(); ++i) steps.push_back(moveTo(kPourStep, at(path[i])));
    steps.push_back(moveTo(kPourStep, at(path.front())));
    steps.push_back(fadeOut(0.2));
    // The toilet's pick test does not look at opacity, so the faded bottle is also shrunk to leave
    // no box to grab.
    steps.push_back(scaleTo(0, 0.0f));
    tool.run(sequence(std::move(steps)));
}

// While the cleaner soaks in the background is busy, and the picks that wait for it are refused.
void Bathroom::playGlueSounds() {
    // Sounds start at 0.2, 1.2, 2.2 and 3.2 s, and the last delay keeps the action running until
    // 4.2 s. That is a little longer than either pouring loop.
    background->run(
        seq(delay(0.2), repeat(kGlueSounds, seq(call([] { audio().playEffect("glue.mp3"); }), delay(1.0)))));
}

ProgressBar& Bathroom::putRadial(Node& parent, const char* image, Point at) {
    auto& bar = parent.make<ProgressBar>(0, image, ProgressBar::Kind::Radial);
    // The bar is made directly rather than through put, so the design point and the scale are
    // applied here.
    bar.setPosition({at.x * sx, at.y * sy});
    bar.setScale(sx, sy);
    bar.setPercentage(0);
    return bar;
}

// --- task 2: pour the cleaner, wipe the basin, then open the tap
void Bathroom::buildBasinTask(Task& t) {
    // The steps are pour, wipe, tap. The bottle's opacity and the wiper's scale bar picks out of
    // turn, and the dirt's opacity opens the tap.
    Sprite& basin = put(*t.popup, "Bathroom_Popup2Basin.png", {375, 352});
    Sprite& dirt = put(*t.popup, "Bathroom_Popup2BasinDust.png", {375, 352});
    ProgressBar& liquid = putRadial(*t.popup, "Bathroom_SinkLiquid.png", {375, 352});
    Sprite& water = put(*t.popup, "Bathroom_Popup2Water1.png", {373, 348});
    water.setVisible(false);
    Sprite& pourer = put(*t.popup, "Bathroom_BasinTool1.png", {685, 344});
    Sprite& wiper = put(*t.popup, "Bathroom_BasinTool2.png", {1582, 318});
    // Kept at scale 0 until the cleaner has been poured, so the wiper cannot be picked early.
    wiper.setScale(0);
    // The two water frames alternate even while the sprite is hidden, so opening the tap only has
    // to make it visible.
    const auto runWater = [&water] {
        water.run(forever(animate({"Bathroom_Popup2Water1.png", "Bathroom_Popup2Water2.png"}, 0.2)));
    };
    runWater();
    // A reopened basin starts afresh: the water runs again and the old soak is silent.
    t.reset = [this, runWater] {
        runWater();
        background->stopAllActions();
    };
    // kBasinTap is in design units and is scaled once here, as touches arrive in scaled points.
    const Rect tap{kBasinTap.x * sx, kBasinTap.y * sy, kBasinTap.width * sx, kBasinTap.height * sy};
    t.touchBegan = [this, &t, &dirt, &liquid, &water, &pourer, &wiper, tap](Point p) {
        // A tool is refused once its opacity has changed, while it is still moving, or while the
        // glue sounds keep the background busy. The position in this list gives the item number
        // that touchMoved checks.
        for (auto [tool, item] : {std::pair{&pourer, 1}, std::pair{&wiper, 2}})
            if (tool->boundingBox().contains(p) && tool->opacity() == state::untouched &&
                tool->runningActions() == 0 && backgroundFree())
                return pick(*tool, item);
        // The tap answers only after the wiper's last move has set the dirt to exactly
        // kBasinWiped. The finishing test refuses another tap while the task is already ending.
        if (!tap.contains(p) || dirt.opacity() != kBasinWiped || t.finishing) return false;
        audio().playEffect("tapButton.mp3");
        hideHintClass();
        water.setVisible(true);
        // Water, dirt, liquid and sound all end at 2.0 s, and the task is completed with half a
        // second to spare.
        water.run(seq(delay(2.0), hide()));
        dirt.run(fadeOut(2.0));
        liquid.run(fadeOut(2.0));
        toolSoundId = audio().playEffect("sink water.mp3");
        scheduleOnce(&RoomScene::resetSnd, 2.0);
        // Removes the dust patch lying on the sink in the room view.
        completeTask(t, 2.5f, [this] { dustPatches[5]->setScale(0); });
        return true;
    };
    t.touchMoved = [this, &basin, &dirt, &liquid, &pourer, &wiper](Point) {
        if (pickedItem == 1 && draggedSprite() == &pourer) {
            if (!meets(pourer, basin)) return;
            // Marks the bottle as spent, so the pick test above refuses it from now on.
            pourer.setOpacity(state::used);
            accept(pourer);
            pourAlong(pourer, kBasinPourPath, 0);
            // The sweep starts when the bottle reaches its first point and ends with the loop: 0.2
            // + 3.6 = 3.8 s.
            liquid.run(seq(delay(0.2), progressTo(3.6, 100)));
            playGlueSounds();
            // The wiper gets its size back when the loop ends at 3.8 s and arrives at 4.3 s, after
            // the background falls idle at 4.2 s. The hand follows at 4.5 s, when the wiper can be
            // picked.
            wiper.run(seq(delay(3.8), scaleTo(0, sx, sy), moveTo(0.5, {682 * sx, 318 * sy})));
            popupHint(dragHint({715, 286}, {406, 303}, 4.5f));
        } else if (pickedItem == 2 && draggedSprite() == &wiper) {
            // Comes before the overlap test, so the wiping sound goes with the drag even when the
            // wiper is off the basin.
            playGuardedSound("wipe.mp3", 1.43f);
            if (!meets(wiper, basin)) return;
            // Each move over the basin takes 2 off the dirt, and the liquid is set 2 lower still:
            // dirt at 200 becomes 198 and the liquid 196. The first move that finds the dirt at
            // 150 or less falls through to the finish.
            if (dirt.opacity() > kWipeUntil) {
                dirt.setOpacity(static_cast<Opacity>(dirt.opacity() - kWipeStep));
                liquid.setOpacity(static_cast<Opacity>(dirt.opacity() - kWipeStep));
                return;
            }
            resetSnd();
            accept(wiper);
            // Both are set to the exact value that the tap's test expects.
            dirt.setOpacity(kBasinWiped);
            liquid.setOpacity(kBasinWiped);
            wiper.run(seq(fadeOut(0.2), scaleTo(0, 0.0f)));
            popupHint(pressHint({399, 377}));
        }
    };
}

// --- task 3: the loose leaf back on the plant
void Bathroom::buildPotTask(Task& t) {
    put(*t.popup, "Bathroom_PopupPot.png", {387, 319});
    Sprite& leaf = put(*t.popup, "Bathroom_PopupLeaf1.png", {684, 309});
    // An unseen copy of the leaf, already in its place on the plant, is both the drop target and
    // the picture shown afterwards.
    Sprite& place = put(*t.popup, "Bathroom_PopupLeaf1.png", {451, 402});
    place.setVisible(false);
    put(*t.popup, "Bathroom_PopupLeaf2.png", {303, 404});
    put(*t.popup, "Bathroom_PopupLeaf3.png", {341, 298});
    t.touchBegan = [this, &leaf](Point p) { return leaf.boundingBox().contains(p) && pick(leaf, 1); };
    t.touchMoved = [this, &t, &leaf, &place](Point) {
        if (draggedSprite() != &leaf || !meets(leaf, place)) return;
        accept(leaf);
        // The dragged leaf travels 0.2 s and vanishes just as the copy at the same spot appears,
        // so the two look like one leaf.
        leaf.run(seq(moveTo(0.2, place.position()), scaleTo(0, 0.0f)));
        place.run(seq(delay(0.2), show()));
        // In the room view the loose plant part is lifted from the floor to its pot.
        completeTask(t, 0.5f, [this] { pots[2]->setPosition({308 * sx, 220 * sy}); });
    };
}

// --- task 4: the pipe fitted and screwed with two taps, then the head
namespace {
// One row per movable part: row 0 is part 2 and row 1 is part 3. The turned picture has its own
// position because the two pictures are not centred on the same point.
struct ShowerPart {
    const char* image;
    const char* turned;  // the same part half a turn on
    Point placedAt, turnedAt;
    Hand afterFit;
};
constexpr std::array<ShowerPart, 2> kShowerParts = {{
    {"Bathroom_ShowerParts2.png",
     "Bathroom_ShowerParts2_1.png",
     {406, 418},
     {398, 417},
     pressHint({455, 396}, 0.2f)},
    {"Bathroom_ShowerParts3.png",
     "Bathroom_ShowerParts3_1.png",
     {505, 449},
     {482, 493},
     pressHint({521, 422}, 0.3f)},
}};
// An even number, so each part finishes in its first picture and position: odd taps show it
// turned, even taps turn it back.
constexpr int kScrewTaps = 2;  // per part
}  // namespace

void Bathroom::buildShowerTask(Task& t) {
    // showerStep names the loose part that may be dragged: 2 at first, 3 once part 2 is screwed
    // in, 0 when all is done. screwTapCount runs on across both parts, from 0 to 4.
    put(*t.popup, "Bathroom_ShowerParts1.png", {432, 279});
    Sprite& loose2 = put(*t.popup, "Bathroom_ShowerParts2.png", {537, 343});
    // The placed copies stay hidden until fitted, and their boxes are the drop targets. Their
    // positions repeat placedAt in kShowerParts, so change both together.
    Sprite& placed2 = put(*t.popup, "Bathroom_ShowerParts2.png", {406, 418}, 1);
    placed2.setVisible(false);
    Sprite& loose3 = put(*t.popup, "Bathroom_ShowerParts3.png", {632, 452});
    Sprite& placed3 = put(*t.popup, "Bathroom_ShowerParts3.png", {505, 449});
    placed3.setVisible(false);
    const std::array<Sprite*, 2> loose = {&loose2, &loose3}, placed = {&placed2, &placed3};
    t.closeAlwaysTested = true;
    // These counters belong to the room, not to the popup, so they have to be set back here for a
    // fresh start.
    t.reset = [this] {
        showerStep = 2;
        screwTapCount = 0;
    };
    t.touchBegan = [this, &t, loose, placed](Point p) {
        for (std::size_t i = 0; i < 2; ++i) {
            const int part = static_cast<int>(i) + 2;
            // Part 3 cannot be picked before its turn, even though it is already lying in view.
            if (showerStep == part && loose[i]->boundingBox().contains(p)) return pick(*loose[i], part);
        }
        for (std::size_t i = 0; i < 2; ++i) {
            Sprite& fitted = *placed[i];
            // The limit is 2 taps for the first part and 4 for the second. With the count at 2, a
            // tap on the first part is passed over and one on the second still counts.
            const int lastTap = kScrewTaps * static_cast<int>(i + 1);
            if (!fitted.boundingBox().contains(p) || !fitted.isVisible() || screwTapCount >= lastTap)
                continue;
            audio().playEffect("tapButton.mp3");
            const ShowerPart& look = kShowerParts[i];
            // Over the four taps the count goes 1, 2, 3, 4, which shows turned, straight, turned,
            // straight.
            const bool turned = ++screwTapCount % 2 == 1;
            fitted.setImage(turned ? look.turned : look.image);
            const Point at = turned ? look.turnedAt : look.placedAt;
            fitted.setPosition({at.x * sx, at.y * sy});
            // Two taps fix part 2: part 3 is unlocked and its drag is shown. The fourth tap ends
            // the task instead.
            if (screwTapCount == kScrewTaps) {
                showerStep = 3;
                hideHintClass();
                popupHint(dragHint({686, 417}, {443, 458}, 0.3f));
            } else if (screwTapCount == 2 * kScrewTaps) {
                hideHintClass();
                showerStep = 0;
                completeTask(t, 0.5f, [this] {
                    bathTub->setImage("Bathroom_BathTub2.png");
                    shower->setScale(0);
                });
            }
            return true;
        }
        return false;
    };
    t.touchMoved = [this, loose, placed](Point) {
        // Any item other than 3 falls back to the first part; the draggedSprite test below then
        // rejects a move that is not dragging it.
        const std::size_t i = pickedItem == 3 ? 1 : 0;
        Sprite& part = *loose[i];
        Sprite& fitted = *placed[i];
        if (draggedSprite() != &part || !meets(part, fitted)) return;
        accept(part);
        part.run(seq(moveTo(0.2, fitted.position()), scaleTo(0, 0.0f)));
        // Until the fitted copy is shown at 0.2 s, the visibility test in touchBegan refuses screw
        // taps on it.
        fitted.run(seq(delay(0.2), show()));
        popupHint(kShowerParts[i].afterFit);
    };
}

// --- task 6: pour the cleaner into the bowl, then flush
void Bathroom::buildToiletTask(Task& t) {
    put(*t.popup, "Bathroom_PopupToilet.png", {412, 337});
    Sprite& dirt = put(*t.popup, "Bathroom_ToiletDust.png", {416, 339});
    ProgressBar& liquid = putRadial(*t.popup, "Bathroom_ToiletLiquid.png", {412, 337});
    Sprite& button = put(*t.popup, "Bathroom_PopupFlush.png", {700, 393});
    Sprite& pourer = put(*t.popup, "Bathroom_BasinTool1.png", {675, 200});
    Sprite& water = put(*t.popup, "Bathroom_WaterFlush1.png", {408, 338});
    water.setVisible(false);
    // Stops glue sounds still queued on the background, which would otherwise also keep the bottle
    // from being picked.
    t.reset = [this] { background->stopAllActions(); };
    t.touchBegan = [this, &t, &dirt, &liquid, &button, &pourer, &water](Point p) {
        if (pourer.boundingBox().contains(p) && pourer.runningActions() == 0 && backgroundFree())
            return pick(pourer, 1);
        // The button is armed at 3.6 s, but the glue sounds hold the background until 4.2 s, so a
        // flush is accepted only after both.
        if (!button.boundingBox().contains(p) || button.opacity() != kFlushArmed || !backgroundFree())
            return false;
        audio().playEffect("tapButton.mp3");
        toolSoundId = audio().playEffect("flush.mp3");
        scheduleOnce(&RoomScene::resetSnd, 1.4);
        // Disarmed at once, so a second tap cannot start another flush.
        button.setOpacity(state::untouched);
        hideHintClass();
        dirt.run(fadeOut(0.8));
        liquid.run(fadeOut(0.8));
        water.setVisible(true);
        std::vector<std::string> frames;
        for (int i = 1; i <= 5; ++i) frames.push_back(fmt::format("Bathroom_WaterFlush{}.png", i));
        water.run(seq(animate(std::move(frames), 0.2), hide()));
        // Hides the dust patch on the toilet in the room view.
        completeTask(t, 1.4f, [this] { dustPatches[6]->setVisible(false); });
        return true;
    };
    t.touchMoved = [this, &dirt, &liquid, &button, &pourer](Point) {
        if (draggedSprite() != &pourer || !meets(pourer, dirt)) return;
        accept(pourer);
        // The pause at the first point brings the loop to 3.6 s, the same moment at which the
        // liquid's sweep ends (0.2 + 3.4) and the button is armed.
        pourAlong(pourer, kToiletPourPath, 0.2f);
        liquid.run(seq(delay(0.2), progressTo(3.4, 100)));
        playGlueSounds();
        button.run(seq(delay(3.6), call([&button] { button.setOpacity(kFlushArmed); })));
        // The hand presses the flush button itself: its fingertip lands on the button's middle.
        popupHint(pressHint({732, 359}, 3.6f));
    };
}

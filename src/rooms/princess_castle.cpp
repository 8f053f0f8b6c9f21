/*
 * Builds one room scene and wires up its eight repairs, then hands over to a later clean-up phase.
 * init lays out the room pictures first, adds the tasks in table order, and gives each its
 * mechanics: a CrackRepair object, a fitPieces call, or the door and fence sequences written out
 * here. Those two install reset, touchBegan and touchMoved callbacks on a Task. A move places the
 * held sprite as soon as its box meets the right slot, without waiting for a release, and a step
 * counter decides when completeTask swaps the room picture. Raw table positions are in design
 * units and are multiplied by sx and sy before an action moves a sprite to them.
 */
#include "rooms/princess_castle.h"

#include <algorithm>

#include <fmt/format.h>

#include "rooms/mechanics/piece_fit.h"

using namespace stage;
using namespace rooms;

namespace {

// The numbers start at 1 and follow the rows of kTasks, because init adds the tasks in that order
// and then fetches them with task(number). Reordering one without the other would give a popup the
// wrong marker and hint.
enum TaskNumber { kCastleCrack = 1, kWindow, kWallCrack, kBlocks, kFlag, kDoor, kFence, kHouse };

struct TaskSpec {
    Point marker;  // bobbing over its broken thing
    Hand firstHint;
};
// Row n - 1 belongs to task number n: the row at index 5 is the door, kDoor = 6. The door's hint
// carries 1.5 because the new door only starts sliding in 1.0 s after the reset and takes 0.5 s.
constexpr std::array<TaskSpec, 8> kTasks = {{
    {{253, 473}, dragHint({718, 370}, {785, 195})},        // 1 the crack in the tower
    {{513, 408}, dragHint({756, 390}, {425, 350})},        // 2 the broken window
    {{572, 259}, dragHint({714, 336}, {794, 213})},        // 3 the crack in the wall
    {{241, 639}, dragHint({625, 414}, {376, 299})},        // 4 the tower's loose stones
    {{730, 652}, dragHint({711, 353}, {492, 431})},        // 5 the torn flag
    {{512, 199}, dragHint({657, 260}, {420, 290}, 1.5f)},  // 6 the door, once the new one is in
    {{965, 146},
     dragHint({732, 280}, {527, 281})},  // 7 the fence, carried high enough that its foot clears the rim
    {{797, 355}, dragHint({697, 383}, {309, 354})},  // 8 the small house
}};

// Designated initialisers have to stand in the order the struct declares its fields, so a setting
// can't be moved freely within this list.
const CrackRepairLook kCastleCrackLook{
    .closeUp = "PC_Popup1Castle.png",
    .closeUpAt = {365, 337},
    .crack = "PC_PopupCrack.png",
    .crackAt = {349, 218},
    .filler = "PC_PopupCrack2.png",
    .paint = "PC_PopupCrack2Paint.png",
    .barsAt = {349, 218},
    .fillsUpward = false,
    .path = {{371, 325}, {412, 330}, {445, 318}, {502, 289}},
    .stepSeconds = 0.3f,
    .applyArea = std::nullopt,  // the crack picture itself, where the hand points
    .afterLoading = dragHint({731, 304}, {322, 191}, 0.8f),
    .hidesHandOnApply = true,
    .knifeFadesAfterPath = false,
    .fillSeconds = 1.2f,
    .potFadesAfter = 1.2f,
    .paintShowsAfter = 1.4f,
    // The brush and the bucket stand at the right; both hands start on the brush's head, where the
    // bedroom's start on it.
    .afterFilling = dragHint({799, 331}, {793, 167}, 2.4f),
    .bucketAt = {776, 222},
    .brushAt = {776, 372},
    .brushDip = {761, 286},
    .afterDipping = dragHint({791, 302}, {358, 215}, 0.7f),
    .brushOffset = {80, 30},
    .paintSeconds = 1.2f,
    .closesAfter = 1.5f,
    .roomCrackHidesAfter = 1.2f,
};

const CrackRepairLook kWallCrackLook = tallWallCrack({
    .paint = "RC_PopupWallPaintDark.png",
    .afterLoading = kToTheTallCracksStart,
    .hidesHandOnApply = false,
    .knifeFadesAfterPath = false,
    .fillSeconds = 2.6f,
    .potFadesAfter = 2.2f,
    .paintShowsAfter = 2.2f,
    .afterFilling = {},  // the bucket and the brush come without a hand
    .brushOffset = {50, 30},
    .paintSeconds = 2.6f,
    .closesAfter = 2.8f,
    .roomCrackHidesAfter = 2.2f,
});

// Each hint points at the piece it belongs to; after a placement the first loose piece's shows.
constexpr PiecePlace kGlass[] = {
    {nullptr, {420, 411}, "PC_Popup2_Glass1.png", {721, 419}, dragHint({756, 390}, {425, 350})},
    {nullptr, {323, 207}, "PC_Popup2_Glass2.png", {631, 274}, dragHint({675, 255}, {334, 168})},
};
// The first stone's hint makes the same drag as the kBlocks row in kTasks, but with 0.8 as its
// last argument. If the stones move, both hints have to move with them.
constexpr PiecePlace kStones[] = {
    {nullptr, {333, 346}, "PC_Popup4_Block1.png", {565, 426}, dragHint({625, 414}, {376, 299}, 0.8f)},
    {nullptr, {335, 388}, "PC_Popup4_Block2.png", {664, 345}, dragHint({697, 303}, {367, 358}, 0.8f)},
};
constexpr PiecePlace kFlagPlace[] = {
    {nullptr, {506, 478}, "PC_Popup5Flag.png", {692, 370}, {}},
};
constexpr PiecePlace kHouseStones[] = {
    {nullptr, {274, 387}, "PC_Popup8_Block1.png", {644, 422}, dragHint({697, 383}, {309, 354})},
    {nullptr, {328, 417}, "PC_Popup8_Block2.png", {704, 382}, dragHint({756, 346}, {367, 377})},
    {nullptr, {265, 443}, "PC_Popup8_Block3.png", {637, 331}, dragHint({686, 297}, {288, 417})},
};

// The door's two ornaments, and where they wait until the new door is in.
constexpr std::array<Point, 3> kDecorSlot = {{{}, {416, 290}, {372, 282}}};
// Index 0 is an empty filler here and in the neighbouring arrays, so that ornament k is found at
// index k.
constexpr std::array<Point, 3> kDecorOffStage = {{{}, {1501, 380}, {1511, 280}}};
constexpr std::array<Point, 3> kDecorHome = {{{}, {701, 380}, {611, 280}}};
// Each hand starts near the ornament's home and ends near its slot: ornament 1 waits at (701, 380)
// and belongs at (416, 290), and its hand goes from (739, 364) to (474, 283). Change these along
// with the homes and slots.
constexpr std::array<Hand, 3> kDecorHint = {
    {{}, dragHint({739, 364}, {474, 283}), dragHint({662, 246}, {411, 245})}};
constexpr Point kDoorPartHome{646, 307}, kHammerHome{695, 264};

// The popup frame's inner right edge: what slides in from beyond it shows only once wholly inside.
constexpr float kFrameInnerRight = 818;

// A piece slides in from beyond the frame's right edge and shows once it is wholly inside the frame:
// on the way it would cross the room, which a notched screen's wider view shows.
void slideIntoFrame(Sprite& piece, float wait, float seconds, Point home) {
    // from is read before the move starts, so the sprite has to be standing at its starting place
    // when this is called. home must already be scaled, since it is compared with a live position.
    const float from = piece.position().x;
    const float inside = kFrameInnerRight - piece.boundingBox().width / 2;
    // The share of the way at which the right edge has passed the frame's edge. For a piece 200
    // wide going from 1546 to 646, the centre must reach 818 - 100 = 718, so the share is 828 /
    // 900 = 0.92. With a wait of 1.0 and a slide of 0.5 it shows at about 1.46 s. A piece that
    // starts at or left of its home gets 0, which also avoids dividing by zero, and shows as soon
    // as the wait is over.
    const float share = from > home.x ? std::clamp((from - inside) / (from - home.x), 0.0f, 1.0f) : 0.0f;
    piece.setVisible(false);
    // The move and the show run side by side on separate clocks. This matches the share only while
    // the slide keeps an even speed; an eased move would need another formula.
    piece.run(together(seq(delay(wait), moveTo(seconds, home)), seq(delay(wait + seconds * share), show())));
}

// A piece glides onto its place and vanishes there; the place then shows it.
void glideInto(Sprite& piece, Sprite& place, float seconds) {
    // place.position() is a live position and already scaled, so it isn't multiplied by sx and sy
    // again. The scale drops to 0 at the end of the glide, at the moment the place is shown, so
    // the two pictures change over without a gap.
    piece.run(seq(moveTo(seconds, place.position()), scaleTo(0, 0.0f)));
    place.run(seq(delay(seconds), show()));
}

}  // namespace

PrincessCastle::~PrincessCastle() = default;

bool PrincessCastle::init() {
    buildHead("PrincessCastle_Bg.png", {.laterPhase = RoomStyle::LaterPhase::AlsoDuringRepairs,
                                        .markerTaps = RoomStyle::MarkerTaps::Open});
    // Has to come before the repairs are set up: the CrackRepair constructors and the opensTask
    // calls below dereference the sprite pointers that it fills in.
    buildRoomView();
    for (const TaskSpec& spec : kTasks) addTask(spec.marker, spec.firstHint);
    // The repairs are held in unique_ptr members, so they live as long as the room does and not
    // just for the length of init.
    crackRepairs[0] = std::make_unique<CrackRepair>(*this, task(kCastleCrack), kCastleCrackLook, *cracks[1]);
    fitPieces(*this, task(kWindow),
              {.whole = "PC_Popup2Window.png",
               .wholeAt = {372, 315},
               .places = kGlass,
               .placedSound = "window glass.mp3",
               .glideSeconds = 0.3f,
               .topmostPicked = true,
               .finishDelay = 0.2f,
               .hintsFirstLoosePiece = true},
              [this] { cracks[3]->setScale(0); });
    crackRepairs[1] = std::make_unique<CrackRepair>(*this, task(kWallCrack), kWallCrackLook, *cracks[2]);
    // The lambda passed last changes the room view behind the popup. It reads the member pointers
    // when it runs, not when it is made.
    fitPieces(*this, task(kBlocks),
              {.whole = "PC_Popup4_Castle.png",
               .wholeAt = {340, 308},
               .places = kStones,
               .placedSound = "put.mp3",
               .glideSeconds = 0.2f,
               .soundOnDrop = true,
               .finishDelay = 0.3f,
               .hintsFirstLoosePiece = true},
              [this] {
                  for (int i : {1, 2}) blocks[static_cast<std::size_t>(i)]->setVisible(false);
              });
    fitPieces(*this, task(kFlag),
              {.whole = "PC_Popup5Castle.png",
               .wholeAt = {438, 298},
               .places = kFlagPlace,
               .placedSound = "put.mp3",
               .glideSeconds = 0.2f,
               .soundOnDrop = true,
               .finishDelay = 0.3f},
              [this] {
                  // The mended flag's picture needs a different position: the torn one was put at
                  // (732, 612), this one sits 31 units higher at (733, 643).
                  flag->setImage("PC_Flag1.png");
                  flag->setPosition({733 * sx, 643 * sy});
              });
    buildDoorTask(task(kDoor));
    buildFenceTask(task(kFence));
    fitPieces(*this, task(kHouse),
              {.whole = "PC_Popup8_House.png",
               .wholeAt = {344, 322},
               .places = kHouseStones,
               .placedSound = "put.mp3",
               .glideSeconds = 0.5f,
               .soundOnDrop = true,
               .finishDelay = 0.5f,
               .hintsFirstLoosePiece = true},
              [this] { squareBlock->setVisible(false); });

    // What opens which task, in the order of the tests.
    opensTask(*cracks[1], kCastleCrack);
    // The crack numbers follow the picture files, not the tasks: cracks[3] is the window, task 2,
    // and cracks[2] is the wall crack, task 3.
    opensTask(*cracks[3], kWindow);
    opensTask(*cracks[2], kWallCrack);
    opensTask(*blocks[1], kBlocks);
    opensTask(*blocks[2], kBlocks);
    opensTask(*flag, kFlag);
    // The fallen door and the doorway are separate sprites, and a tap on either leads to the same
    // task, as with the two stones and the two fence parts.
    opensTask(*brokenDoor, kDoor);
    opensTask(*door, kDoor);
    opensTask(*fences[2], kFence);
    opensTask(*fences[3], kFence);
    opensTask(*squareBlock, kHouse);

    // Needs the room view as well, because it ends by resetting the popup, and that reset touches
    // fallenTree and treeRubbish.
    buildClearing();
    buildCleaningTools();
    buildTail("PrincessCastle_Bg_x.png");
    return true;
}

void PrincessCastle::buildRoomView() {
    const std::array<Point, 3> cloudAt = {{{}, {-130, 628}, {1100, 622}}};
    for (int i : {1, 2}) {
        Sprite& cloud = put(fmt::format("MS_Cloud{}.png", i), cloudAt[static_cast<std::size_t>(i)]);
        cloud.setScale(0.9f);
        clouds[static_cast<std::size_t>(i)] = &cloud;
    }
    // They drift across the sky the whole visit, one each way.
    clouds[1]->run(forever(seq(moveTo(15, {1100 * sx, 628 * sy}), place({-130 * sx, 628 * sy}))));
    clouds[2]->run(forever(seq(moveTo(22, {-130 * sx, 622 * sy}), place({1100 * sx, 622 * sy}))));

    const std::array<Point, 4> fenceAt = {{{}, {92, 127}, {952, 130}, {962, 70}}};
    for (int i = 1; i <= 3; ++i)
        fences[static_cast<std::size_t>(i)] =
            &put(fmt::format("PC_Fence{}.png", i), fenceAt[static_cast<std::size_t>(i)]);
    for (Point at : {Point{28, 94}, Point{117, 88}, Point{911, 84}, Point{987, 84}}) put("PC_Tree.png", at);
    fences[3]->setZ(1);  // the fallen planks lie in front of everything
    fallenTree = &put("PC_FallTree.png", {112, 31});
    treeRubbish = &put("PC_Rubbish1.png", {55, 26});
    put("PC_Castle1.png", {521, 346});
    // Besides being a hint, this sprite is the switch for the later phase: while it is hidden, a
    // tap on the tree doesn't open the clearing popup.
    treeMarker = &put("RC_Hint.png", {63, 75});
    treeMarker->setVisible(false);
    bob(*treeMarker, treeMarker->position());
    flag = &put("PC_Flag.png", {732, 612});
    const std::array<Point, 4> crackAt = {{{}, {253, 441}, {568, 212}, {509, 353}}};
    for (int i = 1; i <= 3; ++i)
        cracks[static_cast<std::size_t>(i)] =
            &put(fmt::format("PC_Crack{}.png", i), crackAt[static_cast<std::size_t>(i)]);
    door = &put("PC_Door1.png", {514, 93});
    brokenDoor = &put("PC_DoorBroken.png", {685, 41});
    squareBlock = &put("PC_SquareBlock.png", {811, 308});
    // Patch k and marker k share entry k. The array has kDust + 1 entries, so raising kDust needs
    // a new position here and a matching PS_Dust picture.
    constexpr std::array<Point, kDust + 1> dustAt = {{{},
                                                      {262, 313},
                                                      {363, 344},
                                                      {508, 396},
                                                      {435, 219},
                                                      {295, 190},
                                                      {834, 101},
                                                      {721, 140},
                                                      {284, 64},
                                                      {712, 337}}};
    for (int k = 1; k <= kDust; ++k)
        dustPatches[static_cast<std::size_t>(k)] =
            &put(fmt::format("PS_Dust{}.png", k), dustAt[static_cast<std::size_t>(k)]);
    blocks[1] = &put("PC_Block1.png", {260, 613});
    blocks[2] = &put("PC_Block2.png", {258, 585});
    // The markers start bobbing at once but stay hidden until the dustpan has been emptied.
    for (int k = 1; k <= kDust; ++k) {
        Sprite& marker = put("RC_Hint.png", dustAt[static_cast<std::size_t>(k)]);
        marker.setVisible(false);
        bob(marker, marker.position());
        dustMarkers[static_cast<std::size_t>(k)] = &marker;
    }
}

// Showing the marker is all it takes to start the phase, since laterTouchBegan checks its
// visibility before it opens the clearing.
void PrincessCastle::startLaterPhase() { treeMarker->setVisible(true); }

void PrincessCastle::sndHammer() { toolSoundId = audio().playEffect("hammer.mp3"); }

// --- popup 6: the broken door slides away, the new one goes in, then its two ornaments
void PrincessCastle::buildDoorTask(Task& t) {
    put(*t.popup, "PC_Popup6Door.png", {349, 316});
    Sprite& oldDoor = put(*t.popup, "PC_Popup6Door2.png", {398, 309});
    // The slot is a second copy of the door picture, already in its final place. While hidden it
    // still serves as the target for the overlap test, and it takes over once the moving copy has
    // arrived.
    Sprite& partSlot = put(*t.popup, "PC_Popup6DoorPart.png", {399, 311});
    partSlot.setVisible(false);
    Sprite& part = put(*t.popup, "PC_Popup6DoorPart.png", {1546, 307});
    std::array<Sprite*, 3> decorSlot{}, decor{};
    for (int k : {1, 2}) {
        const auto i = static_cast<std::size_t>(k);
        decorSlot[i] = &put(*t.popup, fmt::format("PC_Popup6Decor{}.png", k), kDecorSlot[i]);
        decorSlot[i]->setVisible(false);
        decor[i] = &put(*t.popup, fmt::format("PC_Popup6Decor{}.png", k), kDecorOffStage[i]);
    }
    // The captured references name the sprites themselves and not local variables, so they still
    // hold after buildDoorTask has returned. The arrays and pickComing are locals, which is why
    // the callbacks below copy them.
    t.reset = [this, &oldDoor, &part] {
        // Reset with each opening, so that the count to 3 starts afresh.
        doorPartsPlaced = 0;
        // Hidden once it is out of the frame: a notched screen's wider view would show it there.
        oldDoor.run(seq(delay(0.5), moveTo(0.5, {1198 * sx, 309 * sy}), hide()));
        // Starts at 1.0 s, just when the old door's 0.5 s wait and 0.5 s slide are over, so the
        // two doors never cross.
        slideIntoFrame(part, 1.0f, 0.5f, {kDoorPartHome.x * sx, kDoorPartHome.y * sy});
    };
    const auto pickComing = [this](Sprite& piece, int item, Point home) {
        // pick comes first and the origin is overwritten after it; when pick refuses, dragOrigin
        // is left as it was.
        if (!pick(piece, item)) return false;
        dragOrigin = {home.x * sx,
                      home.y * sy};  // caught on its way in: a miss sends it to where it was going
        return true;
    };
    t.touchBegan = [&part, decor, pickComing](Point p) {
        // Opacity doubles as a state mark: at state::used or below, the part no longer takes the
        // touch, and the ornaments are tried instead.
        if (part.boundingBox().contains(p) && part.opacity() > state::used)
            return pickComing(part, 3, kDoorPartHome);
        for (int k : {1, 2}) {
            const auto i = static_cast<std::size_t>(k);
            if (decor[i]->boundingBox().contains(p)) return pickComing(*decor[i], k, kDecorHome[i]);
        }
        return false;
    };
    // The finger's position isn't used; what counts is the box of the held sprite. If nothing is
    // held, or the sprite isn't one of these three, slot stays null and the test returns before
    // piece is dereferenced.
    t.touchMoved = [this, &t, &part, &partSlot, decor, decorSlot](Point) {
        Sprite* piece = draggedSprite();
        Sprite* slot = piece == &part ? &partSlot : nullptr;
        for (int k : {1, 2})
            if (piece == decor[static_cast<std::size_t>(k)]) slot = decorSlot[static_cast<std::size_t>(k)];
        if (slot == nullptr || !piece->boundingBox().intersects(slot->boundingBox())) return;
        // Has to precede the hint loop at the end, which uses wasAccepted to pass over the
        // ornament just placed.
        accept(*piece);
        audio().playEffect("put.mp3");
        glideInto(*piece, *slot, 0.2f);
        // The ornaments come in only once the door part is placed, so they can't be fitted before
        // it. Their 0.2 s wait equals the door's glide; after another 0.6 s they are home, at 0.8
        // s.
        if (piece == &part) {
            for (int k : {1, 2}) {
                const auto i = static_cast<std::size_t>(k);
                slideIntoFrame(*decor[i], 0.2f, 0.6f, {kDecorHome[i].x * sx, kDecorHome[i].y * sy});
            }
        }
        // Three parts in all: the door and two ornaments, the ornaments in either order. After the
        // third there is nothing left to hint at, hence the return.
        if (++doorPartsPlaced == 3) {
            completeTask(t, 0.5f, [this] {
                door->setImage("PC_Door2.png");
                brokenDoor->setVisible(false);
            });
            return;
        }
        // Points at the first ornament still loose: number 1 after the door, then whichever
        // remains.
        for (int k : {1, 2})
            if (!wasAccepted(*decor[static_cast<std::size_t>(k)])) {
                Hand next = kDecorHint[static_cast<std::size_t>(k)];
                // 0.9 s is just past the 0.8 s the ornaments need to arrive.
                if (piece == &part) next.delay = 0.9f;  // the ornaments slide in first
                popupHint(next);
                break;
            }
    };
}

// --- popup 7: the plank in, two nails on it, two strokes of the hammer
void PrincessCastle::buildFenceTask(Task& t) {
    put(*t.popup, "PC_Popup7Fence.png", {396, 309});
    Sprite& plankSlot = put(*t.popup, "PC_Popup7FencePart.png", {485, 309});
    plankSlot.setVisible(false);
    Sprite& plank = put(*t.popup, "PC_Popup7FencePart.png", {717, 312});
    const std::array<Point, 3> nailAt = {{{}, {645, 357}, {645, 247}}};
    const std::array<Point, 3> slotAt = {{{}, {473, 342}, {474, 247}}};
    for (int n : {1, 2}) {
        const auto i = static_cast<std::size_t>(n);
        nails[i] = &put(*t.popup, "PC_Popup7Nail1.png", nailAt[i]);
        // A scale of 0 hides the nail and also keeps it from being picked, since touchBegan asks
        // for a scale above 0. Placing the plank makes it grow.
        nails[i]->setScale(0);
        nailSlots[i] = &put(*t.popup, "PC_Popup7Nail1.png", slotAt[i]);
        nailSlots[i]->setVisible(false);
    }
    hammer = &put(*t.popup, "PC_PopupHammar.png", {1528, 264});

    // Every opening starts the fence afresh: the plank, both nails and both strokes again.
    t.reset = [this] {
        fenceStepCount = 0;
        hammeredNail = 0;
        slotNailed = {};
        slotStruck = {};
    };
    t.touchBegan = [this, &plank](Point p) {
        // The first box hit wins, in the order plank, hammer, nails.
        if (plank.boundingBox().contains(p)) return pick(plank, 1);
        if (hammer->boundingBox().contains(p)) return pick(*hammer, 3);
        for (int n : {1, 2}) {
            Sprite& nail = *nails[static_cast<std::size_t>(n)];
            if (nail.scale() > 0 && nail.boundingBox().contains(p)) return pick(nail, 2);
        }
        return false;
    };
    t.touchMoved = [this, &t, &plank, &plankSlot](Point) {
        Sprite* held = draggedSprite();
        if (held == &plank) {
            if (!plank.boundingBox().intersects(plankSlot.boundingBox())) return;
            accept(plank);
            audio().playEffect("put.mp3");
            glideInto(plank, plankSlot, 0.2f);
            // The nails pop up after 0.2 s, when the plank has finished its glide.
            for (int n : {1, 2})
                nails[static_cast<std::size_t>(n)]->run(seq(delay(0.2), backOut(scaleTo(0.5, sx, sy))));
        } else if (held == hammer) {
            // The hidden slots serve as targets for the hammer too. A slot already struck is
            // skipped, so the second stroke has to go to the other nail.
            for (int k : {1, 2})
                if (!slotStruck[static_cast<std::size_t>(k)] &&
                    hammer->boundingBox().intersects(nailSlots[static_cast<std::size_t>(k)]->boundingBox())) {
                    strikeNail(k);
                    // The strokes use the same counter as the nails, which was set back to 0 when
                    // the second nail went in. The 1.7 s is the length of the last stroke in
                    // strikeNail: 0.5 to reach the nail and three swings of 0.4.
                    if (++fenceStepCount == 2) {
                        hammer->run(seq(delay(1.7), fadeTo(0, 0)));
                        completeTask(t, 1.7f, [this] {
                            fences[2]->setImage("PC_Fence2_1.png");
                            fences[3]->setVisible(false);
                        });
                    }
                    return;
                }
        } else {
            // A nail: each slot takes one nail, and one nail fills one slot.
            for (int j : {1, 2}) {
                const auto i = static_cast<std::size_t>(j);
                // A nail whose box meets both slots goes into the first free one, and the return
                // below stops it from filling the second.
                if (slotNailed[i] || !held->boundingBox().intersects(nailSlots[i]->boundingBox())) continue;
                slotNailed[i] = true;
                accept(*held);
                audio().playEffect("put.mp3");
                glideInto(*held, *nailSlots[i], 0.2f);
                // With both nails in, the counter starts again for the hammer. The hammer waits
                // 0.5 s and slides for 0.5 s, so it arrives at 1.0 s, the figure given to the
                // hint.
                if (++fenceStepCount == 2) {
                    fenceStepCount = 0;
                    hammer->run(seq(delay(0.5), moveTo(0.5, {kHammerHome.x * sx, kHammerHome.y * sy})));
                    popupHint(dragHint({732, 259}, {527, 260}, 1.0f));
                }
                return;
            }
        }
    };
}

void PrincessCastle::strikeNail(int k) {
    const auto i = static_cast<std::size_t>(k);
    // Marked at once, before the swings begin, so that a further move over the same nail can't
    // count a second stroke.
    slotStruck[i] = true;
    // The finger has to let go of the hammer first; otherwise the drag would compete with the
    // swings for its position.
    stopDragging();
    hammeredNail = k;
    // The returned action keeps its own copies of this and file, so it may run after strikeNail
    // has returned. The pointer stays valid because the names are string literals.
    const auto image = [this](const char* file) {
        return call([this, file] { nailSlots[static_cast<std::size_t>(hammeredNail)]->setImage(file); });
    };
    // The nail changes at 0.5, 0.9 and 1.3 s, each time as one of the hammer's three swings
    // begins.
    nailSlots[i]->run(seq(delay(0.5), image("PC_Popup7Nail2.png"), delay(0.4), image("PC_Popup7Nail3.png"),
                          delay(0.4), image("PC_Popup7Nail4.png")));
    const Point head = k == 1 ? Point{505 * sx + 10, 267 * sy} : Point{507 * sx + 10, 173 * sy};
    const Action swing = seq(rotateTo(0.3, 10), rotateTo(0.1, 0));
    // After the last swing, at 1.7 s, the hammer takes 0.3 s to go back to dragOrigin, ready for
    // the other nail.
    hammer->run(seq(moveTo(0.5, head), swing, swing, swing, moveTo(0.3, dragOrigin)));
    // The sound waits 0.5 s for the hammer to arrive. resetSnd follows 1.3 s later, just after the
    // 1.2 s of swings.
    background->run(seq(delay(0.5), call([this] {
                            sndHammer();
                            scheduleOnce(&PrincessCastle::resetSnd, 1.3);
                        })));
}

void PrincessCastle::afterTouchEnded() {
    resetSnd();
    // Zero means nothing is held. laterTouchMoved chooses its action by these two numbers, so
    // clearing them ends the drag for the broom, the dustpan and the tools.
    pickedItem = 0;
    pickedTool = 0;
    scheduleOnce(&PrincessCastle::checkAllPopupCmp, 3.0);
}

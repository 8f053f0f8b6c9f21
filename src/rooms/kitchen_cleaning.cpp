// The kitchen's later phase: seven pieces of rubbish into the bin, then three tools in turn. The spray
// bottle wets the two dust patches on the wall (water runs down it), the cloth wipes them and the
// drops off, and the vacuum's nozzle takes the two patches of floor dirt; then the level is complete.
#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "rooms/kitchen.h"
#include "stage/random.h"

using namespace stage;
using namespace rooms;

namespace {

// Piece and marker number i both take entry i - 1, as slot 0 of the sprite arrays stays unused.
// The same shift by one holds for the dust, floor and tool tables below.
constexpr std::array<Point, 7> kTrashHome = {
    {{551, 135}, {643, 123}, {727, 121}, {554, 35}, {805, 125}, {638, 35}, {593, 93}}};
constexpr int kTrash = 7;
// The seven pieces lie close together, so their markers are drawn smaller than the others: at full
// size they would stack over one another and hide the rubbish they point at.
constexpr float kTrashMarkerScale = 0.6f;
// The area that catches a dragged piece: it is enough for the piece's box to overlap it, the
// finger need not be inside.
constexpr Rect kBinMouth{881, 102, 77, 24};
constexpr Point kBinAt{922, 62}, kBinGone{1522, 62};
constexpr Point kIntoBin{926, 93}, kBinBottom{924, 42};

// The same two points as dustAt in buildRoomView, which places the patches themselves. Move both
// together, or the markers will point beside the dust.
constexpr std::array<Point, 2> kDustAt = {{{510, 604}, {367, 260}}};
constexpr std::array<Point, 2> kFloorAt = {{{757, 49}, {487, 65}}};
constexpr std::array<Point, 10> kUpperDrops = {{{269, 632},
                                                {315, 599},
                                                {353, 637},
                                                {472, 642},
                                                {481, 612},
                                                {550, 639},
                                                {572, 615},
                                                {686, 632},
                                                {706, 592},
                                                {736, 628}}};
constexpr std::array<Point, 18> kLowerDrops = {{{157, 312},
                                                {216, 296},
                                                {301, 320},
                                                {36, 282},
                                                {105, 268},
                                                {187, 241},
                                                {287, 240},
                                                {397, 228},
                                                {373, 308},
                                                {466, 290},
                                                {460, 229},
                                                {539, 314},
                                                {523, 240},
                                                {610, 238},
                                                {678, 306},
                                                {731, 245},
                                                {609, 303},
                                                {733, 319}}};

enum Tool { kSpray = 1, kCloth, kVacuum };
// One entry for each tool, read at the tool's number minus one. The spray bottle, for example, is
// built at x 837 + 700 = 1537, well outside a room 1024 wide, and slides in to 837.
struct ToolTurn {
    Point home;
    float parkOffset;  // to the right, off the screen, until its turn
    Point fromFinger;  // where the tool stands from the finger while it is held
};
constexpr std::array<ToolTurn, 3> kTools = {{
    {{837, 282}, 700, {-80, 80}},
    {{831, 278}, 700, {0, 0}},
    {{653, 196}, 900, {-80, 90}},
}};
constexpr Point kMistFromFinger{-170, 30};  // the invisible mist that wets the drops under it
// Measured from the finger like fromFinger, not from the tool. With the finger at (600, 200) the
// vacuum stands at (520, 290) and its nozzle probe at (410, 170).
constexpr Point kNozzleFromFinger{-190, -30};
constexpr float kSpraySeconds = 1.7f, kWipeSeconds = 1.43f, kVacuumSeconds = 5.0f;
// The step is what one rub takes off the opacity, the limit is where the patch counts as gone. A
// sprayed patch at 150 drops by 2 a rub: 72 rubs leave 6, and the 73rd leaves 4, which is under 5.
constexpr int kWipeStep = 2, kWipeLimit = 5, kVacuumStep = 5, kVacuumLimit = 5;
// The width changes at once while the fade takes half a second, so spray can tell on the very next
// move that the patch has been counted. The difference is too small to notice.
constexpr float kSprayedScale = 0.99f;  // a sprayed patch is marked by its width
constexpr int kSprayedOpacity = 150;

}  // namespace

// Runs once from init, after buildRoomView. The rubbish and the bin can be seen from the start;
// markers and drops are built hidden and the tools off the screen, so the later phase only has to
// show or move them.
void Kitchen::buildCleaning() {
    for (int i : {1, 2}) {
        const auto k = static_cast<std::size_t>(i);
        floorDirt[k] = &put(fmt::format("KV_FloorDirt{}.png", i), kFloorAt[k - 1]);
        dustMarker[k] = &put("RC_Hint.png", kDustAt[k - 1], 2);
        floorMarker[k] = &put("RC_Hint.png", kFloorAt[k - 1], 2);
        for (Sprite* marker : {dustMarker[k], floorMarker[k]}) {
            marker->setVisible(false);
            // The marker's own position is read before the bobbing starts, so it bobs above the
            // spot where it was put.
            bobAbove(*marker, marker->position());
        }
    }
    // Counts on through both calls, so the upper drops get numbers 1 to 10 and the lower ones 11
    // to 28.
    int number = 0;
    const auto addDrops = [this, &number](std::span<const Point> places) {
        for (Point at : places) {
            Sprite& drop = put("PC_WaterDrop.png", at, 4);
            drop.setVisible(false);
            trickle(drop, ++number, stage::random().uniformReal(0.5f, 0.8f));
            wallDrops.push_back(&drop);
        }
    };
    addDrops(kUpperDrops);
    addDrops(kLowerDrops);
    for (int i = kSpray; i <= kVacuum; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const ToolTurn& turn = kTools[k - 1];
        // Kept in scaled coordinates because moveTo uses it directly later, while put is given the
        // unscaled point.
        toolHome[k] = scaled(turn.home);
        cleanTool[k] = &put(fmt::format("KV_CleanTool{}.png", i), turn.home + Point{turn.parkOffset, 0}, 5);
    }
    // Position now means a point near the bottle's upper left, not its middle. The offsets in
    // kTools and kMistFromFinger count on that.
    cleanTool[kSpray]->setAnchor({0.13f, 0.8f});
    // A child of the bottle, so it travels along without being moved itself. The hit test on the
    // drops uses mistProbe instead, which lies in the room beside them.
    sprayMist = &cleanTool[kSpray]->make<Sprite>(-1, "KV_Spray1.png");
    sprayMist->setPosition({-65, 55});
    vacuumStream = &cleanTool[kVacuum]->make<ParticleSystem>(0, "vacuumParticles.plist");
    vacuumStream->setPosition({16, 30});
    vacuumStream->setDuration(-1);
    mistProbe = &put("KV_Spray1.png", {-67, 465}, -1);
    for (int i = 1; i <= kTrash; ++i) {
        const auto k = static_cast<std::size_t>(i);
        trashPiece[k] = &put(fmt::format("KV_TrashDirt{}.png", i), kTrashHome[k - 1], 2);
    }
    // A loop of its own, after all the pieces are put: at equal depth the later sprite is drawn on
    // top, so no piece covers a neighbour's marker.
    for (int i = 1; i <= kTrash; ++i) {
        const auto k = static_cast<std::size_t>(i);
        trashMarker[k] = &put("RC_Hint.png", kTrashHome[k - 1], 2);
        trashMarker[k]->setScale(kTrashMarkerScale * sx, kTrashMarkerScale * sy);
        trashMarker[k]->setVisible(false);
        bobAbove(*trashMarker[k], trashMarker[k]->position());
    }
    trashBin[1] = &put("KV_Trash1.png", kBinAt);
    // Shares depth 2 with the pieces and therefore has to be put after them to hide them as they
    // drop.
    trashBin[2] = &put("KV_Trash2.png", kBinAt, 2);  // the front, so rubbish falls in between
}

void Kitchen::startLaterPhase() {
    for (int i = 1; i <= kTrash; ++i) trashMarker[static_cast<std::size_t>(i)]->setVisible(true);
}

// Rubbish comes first, and the tools can be picked only once all seven pieces are thrown. Where
// pieces overlap, the lowest number under the finger is taken; thrown ones are passed over by
// their opacity.
void Kitchen::laterTouchBegan(Point p) {
    pickedTrash = 0;  // a piece in the bin is done with
    if (!backgroundFree()) return;
    for (int i = 1; i <= kTrash; ++i) {
        Sprite& piece = *trashPiece[static_cast<std::size_t>(i)];
        if (!piece.boundingBox().contains(p) || piece.opacity() != state::untouched) continue;
        pick(piece, i);
        trashMarker[static_cast<std::size_t>(i)]->setVisible(false);
        pickedTrash = i;
        break;
    }
    if (trashCount != kTrash) return;
    // Of two tools under the finger the later one stays in the hand.
    for (int i = kSpray; i <= kVacuum; ++i) {
        Sprite& tool = *cleanTool[static_cast<std::size_t>(i)];
        if (tool.boundingBox().contains(p) && pick(tool, i)) pickedTool = i;
    }
}

void Kitchen::laterTouchMoved(Point p) {
    if (pickedTrash != 0) {
        Sprite& piece = *trashPiece[static_cast<std::size_t>(pickedTrash)];
        piece.setPosition(p);
        // throwTrash changes the opacity, so further moves over the bin can't count the same piece
        // twice.
        if (piece.boundingBox().intersects(kBinMouth) && piece.opacity() == state::untouched)
            throwTrash(pickedTrash);
        return;
    }
    if (trashCount != kTrash) return;
    switch (pickedTool) {
        case kSpray:
            spray(p);
            break;
        case kCloth:
            wipe(p);
            break;
        case kVacuum:
            vacuum(p);
            break;
        default:
            break;
    }
}

void Kitchen::throwTrash(int i) {
    const auto k = static_cast<std::size_t>(i);
    Sprite& piece = *trashPiece[k];
    ++trashCount;
    accept(piece);
    piece.setOpacity(state::used);
    // The fall lasts 0.3 + 0.5 = 0.8 seconds. The bins start to leave at 0.9, after the last piece
    // has shrunk away, and are gone at 1.7; the bottle sets off at 1.6.
    piece.run(
        seq(moveTo(0.3, scaled(kIntoBin)), together(moveTo(0.5, scaled(kBinBottom)), scaleTo(0.5, 0.0f))));
    // Scale 0 rather than hidden, so that a later setVisible(true) can't bring the marker back.
    trashMarker[k]->setScale(0);
    // Timed to the piece reaching the mouth of the bin. Running it on the background also holds
    // off new picks meanwhile.
    background->run(seq(delay(0.3), call([] { audio().playEffect("throwRubbish.mp3"); })));
    if (trashCount != kTrash) return;
    // The bins leave, and the spray bottle comes in.
    for (int b : {1, 2})
        trashBin[static_cast<std::size_t>(b)]->run(seq(delay(0.9), backIn(moveTo(0.8, scaled(kBinGone)))));
    cleanTool[kSpray]->run(seq(delay(1.6), backOut(moveTo(0.5, toolHome[kSpray]))));
    for (int d : {1, 2}) dustMarker[static_cast<std::size_t>(d)]->run(seq(delay(2), show()));
}

void Kitchen::spray(Point p) {
    Sprite& bottle = *cleanTool[kSpray];
    bottle.setPosition(p + kTools[0].fromFinger);
    mistProbe->setPosition(p + kMistFromFinger);
    for (int i : {1, 2}) {
        const auto k = static_cast<std::size_t>(i);
        Sprite& patch = *dustPatch[k];
        // An exact comparison: it holds only while the patch keeps the scale sx it was built with,
        // so nothing else may resize a patch before this.
        if (!bottle.boundingBox().intersects(patch.boundingBox()) || patch.opacity() != state::untouched ||
            patch.scaleX() != sx)
            continue;
        ++cleanedCount;
        patch.setScaleX(kSprayedScale * sx);
        patch.run(fadeTo(0.5, kSprayedOpacity));
        dustMarker[k]->run(seq(delay(0.5), hide()));
        playLoopedSound("water sprey.mp3", kSpraySeconds);
        for (Sprite* drop : wallDrops)
            if (!drop->isVisible() && drop->boundingBox().intersects(mistProbe->boundingBox()))
                drop->setVisible(true);
        if (cleanedCount == 2) {
            resetSnd();
            // The cloth counts its patches with the same counter and needs it to start from zero.
            cleanedCount = 0;
            // The drag ends before the bottle is sent away, so the finger doesn't pull against its
            // exit.
            stopDragging();
            sendAway(bottle, 0, 0.3f);
            sprayMist->run(seq(fadeTo(0.3, 0), scaleTo(0, 0.0f)));
            cleanTool[kCloth]->run(moveTo(0.5, toolHome[kCloth]));
            for (int d : {1, 2}) dustMarker[static_cast<std::size_t>(d)]->run(seq(delay(0.5), show()));
            // Until now only drops under the mist were shown; the rest join them here, wherever
            // the bottle was held.
            for (Sprite* drop : wallDrops) drop->setVisible(true);
        }
        return;  // one patch a move
    }
}

// Drops vanish only while the cloth is on a patch that still has dust. Those it never touched are
// hidden together once both patches are gone.
void Kitchen::wipe(Point p) {
    Sprite& cloth = *cleanTool[kCloth];
    cloth.setPosition(p + kTools[1].fromFinger);
    playGuardedSound("wipe.mp3", kWipeSeconds);
    for (int i : {1, 2}) {
        const auto k = static_cast<std::size_t>(i);
        Sprite& patch = *dustPatch[k];
        if (patch.opacity() == 0 || !cloth.boundingBox().intersects(patch.boundingBox())) continue;
        for (Sprite* drop : wallDrops)
            if (drop->isVisible() && cloth.boundingBox().intersects(drop->boundingBox()))
                drop->setVisible(false);
        if (!rub(patch, kWipeStep, kWipeLimit)) continue;
        dustMarker[k]->setScale(0);
        if (++cleanedCount != 2) continue;
        resetSnd();
        stopDragging();
        sendAway(cloth, 0, 0.3f);
        cleanTool[kVacuum]->run(moveTo(0.5, toolHome[kVacuum]));
        for (int d : {1, 2}) floorMarker[static_cast<std::size_t>(d)]->setVisible(true);
        for (Sprite* drop : wallDrops) drop->setVisible(false);
    }
}

// Only the small nozzle probe is tested against the dirt, so the body of the vacuum may pass over
// a patch without effect.
void Kitchen::vacuum(Point p) {
    probeSprite->setPosition(p + kNozzleFromFinger);
    cleanTool[kVacuum]->setPosition(p + kTools[2].fromFinger);
    playGuardedSound("vacuum cleaner.mp3", kVacuumSeconds);
    for (int i : {1, 2}) {
        const auto k = static_cast<std::size_t>(i);
        Sprite& dirt = *floorDirt[k];
        if (dirt.opacity() == 0 || !probeSprite->boundingBox().intersects(dirt.boundingBox()) ||
            !rub(dirt, kVacuumStep, kVacuumLimit))
            continue;
        floorMarker[k]->setVisible(false);
        probeSprite->setPosition(parkedPosition);
        // No counter here: the room is finished when both patches are at opacity 0, in whichever
        // order they went.
        if (floorDirt[1]->opacity() != 0 || floorDirt[2]->opacity() != 0) continue;
        resetSnd();
        stopDragging();
        sendAway(*cleanTool[kVacuum], 0.3f, 0.4f);
        showRoomClean(0.7f);
    }
}

// A piece of rubbish flies back to where it was picked up and gets its marker again, while a tool
// is left where it was dropped.
void Kitchen::releaseTool() {
    if (pickedTrash != 0) {
        const auto k = static_cast<std::size_t>(pickedTrash);
        trashMarker[k]->setVisible(true);
        trashPiece[k]->run(moveTo(0.5, dragOrigin));
        pickedTrash = 0;
    } else if (pickedTool != 0) {
        keepWithinReach(*cleanTool[static_cast<std::size_t>(pickedTool)]);
    }
}

// A tool stays where it is let go, but never out of the child's reach: it slides back onto the screen.
void Kitchen::keepWithinReach(Sprite& tool) {
    const Rect box = tool.boundingBox();
    const float width = 1024 * sx, height = 768 * sy;
    // Gives the shift along one axis, 0 if the box fits. On a width of 1024, a box from 980 to
    // 1080 gives 1024 - 1080 = -56, and one starting at -30 gives 30. If both edges stick out, the
    // low one decides.
    const auto inside = [](float low, float high, float size) {
        return low < 0 ? -low : high > size ? size - high : 0.0f;
    };
    const Point shift{inside(box.left(), box.right(), width), inside(box.bottom(), box.top(), height)};
    if (shift == Point{}) return;
    // The shift is added to the position instead of setting an edge, so it is right for any
    // anchor, the bottle's included.
    tool.run(moveTo(0.3, tool.position() + shift));
}

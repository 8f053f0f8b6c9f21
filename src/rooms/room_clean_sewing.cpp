// The bedroom's two sewing popups: the right thread first, then the needle onto a tear, which it
// sews by itself while the tear closes and a stitch line grows.
#include <fmt/format.h>

#include "rooms/room_clean.h"

using namespace stage;
using namespace rooms;

namespace {

constexpr Point kNeedleHome{750, 180};
constexpr std::array<Point, 3> kThreadsAt = {{{524, 277}, {630, 415}, {413, 385}}};

// The pillow has a single tear, so the path ends at its foot without a way home, and the seam
// carries an empty hint because no tear follows.
constexpr NeedleStep kPillowPath[] = {{{583, 509}}, {{586, 274}, 2}};
constexpr SeamLook kPillowSeams[] = {{kPillowPath, {}}};
constexpr PillowLook kPillowParts{
    .pillow = "RC_Pop8_Pillow.png",
    .pillowAt = {512, 343},
    .tear = "RC_Pop8_PillowTear.png",
    .tearAt = {508, 351},
    .stitch = "RC_Pop8Stitch.png",
    .stitchAt = {513, 348},
    .needle = "RC_Pop8Needle.png",
    .needleAt = kNeedleHome,
    .barZ = 2,
};
// rightThread counts from 1, like the image names: 3 is RC_Pop8Thread3.png, the last entry of
// kThreadsAt, at {413, 385}.
const SewingLook kPillow{
    .rightThread = 3,
    .afterThread = dragHint({733, 183}, {549, 432}),
    .seams = kPillowSeams,
    .finishDelay = 2.5f,
};

// The sheet's three tears; the hand then shows the open one with the highest number, once the
// stitch of the last one has grown.
constexpr Point kSheetHintFrom{752, 169};
// Each sheet path ends at kNeedleHome, so the needle is back where the hints start when the next
// tear is due.
constexpr NeedleStep kSheetPath1[] = {{{649, 442}}, {{755, 401}, 2}, {kNeedleHome, 0.3f}};
constexpr NeedleStep kSheetPath2[] = {{{409, 363}}, {{519, 321}, 2}, {kNeedleHome, 0.3f}};
constexpr NeedleStep kSheetPath3[] = {{{665, 327}}, {{779, 369}, 2}, {kNeedleHome, 0.3f}};
constexpr SeamLook kSheetSeams[] = {
    {kSheetPath1, dragHint(kSheetHintFrom, {624, 380}, 2.2f)},
    {kSheetPath2, dragHint(kSheetHintFrom, {447, 265}, 2.2f)},
    {kSheetPath3, dragHint(kSheetHintFrom, {626, 242}, 2.2f)},
};
// The first hand leads to tear 1. If that one is sewn first, tears 2 and 3 are open and Highest
// picks 3, whose seam holds the hand to {626, 242}; the hint of tear 2 comes last. A seam's hint
// thus leads to its own tear.
const SewingLook kSheet{
    .rightThread = 1,
    .afterThread = dragHint(kSheetHintFrom, {624, 380}),
    .seams = kSheetSeams,
    .finishDelay = 2.5f,
    .nextTear = SewingLook::NextTear::Highest,
};

std::array<Sprite*, 3> addThreads(RoomScene& room, Layer& popup) {
    std::array<Sprite*, 3> threads{};
    for (std::size_t i = 0; i < 3; ++i)
        threads[i] = &room.put(popup, fmt::format("RC_Pop8Thread{}.png", i + 1), kThreadsAt[i]);
    return threads;
}

}  // namespace

void RoomClean::playStitchSnd() { audio().playEffect("stitch.mp3"); }

// The threads are put into the popup first and passed on by pointer. The two callbacks are the
// stitch sounds and the repair of the room, where both torn parts give way to pillow[2], hidden
// since buildRoomView.
void RoomClean::buildPillowTask(Task& t) {
    Layer& popup = *t.popup;
    pillowSewing = sewPillow(
        *this, t, kPillow, kPillowParts, addThreads(*this, popup),
        [this] { scheduleRepeat(&RoomClean::playStitchSnd, 0.4, 4); },
        [this] {
            for (int i : {1, 2}) tornPillowPart[static_cast<std::size_t>(i)]->setVisible(false);
            pillow[2]->setVisible(true);
        });
}

// The popup opens with the threads alone: sheet, needle and tears stay hidden until threadChosen
// shows them. They must be hidden here, before buildTail records the popup, so that reopening
// starts with the choice of thread again.
void RoomClean::buildSheetTask(Task& t) {
    Layer& popup = *t.popup;
    const auto threads = addThreads(*this, popup);
    Sprite& sheet = put(popup, "RC_PopupBedsheet.png", {516, 300});
    sheet.setVisible(false);
    std::vector<ProgressBar*> stitches, tears;
    const std::array<Point, 2> stitchAt = {{{628, 378}, {400, 294}}}, tearAt = {{{633, 380}, {393, 298}}};
    // A stitch starts at 0 and a tear at 100, and they are anchored at opposite ends. The needle
    // goes down tears 1 and 2, so the stitch grows from the top while the rest of the tear shrinks
    // towards the bottom. Tear 3 is sewn from left to right and uses the horizontal pair.
    for (std::size_t i = 0; i < 2; ++i) {
        stitches.push_back(&putBar(popup, fmt::format("RC_PopupBedStitch{}.png", i + 1), stitchAt[i],
                                   bar::downFromTop, bar::vertical, 0, 2));
        tears.push_back(&putBar(popup, fmt::format("RC_PopupBedTear{}.png", i + 1), tearAt[i],
                                bar::upFromBottom, bar::vertical, 100));
    }
    stitches.push_back(
        &putBar(popup, "RC_PopupBedStitch3.png", {662, 303}, bar::fromLeft, bar::horizontal, 0, 2));
    tears.push_back(&putBar(popup, "RC_PopupBedTear3.png", {658, 312}, bar::fromRight, bar::horizontal, 100));
    for (ProgressBar* tear : tears) tear->setVisible(false);
    Sprite& needle = put(popup, "RC_PopupBedNeedle.png", kNeedleHome);
    needle.setVisible(false);
    sheetSewing = std::make_unique<Sewing>(
        *this, t, kSheet,
        SewingParts{.threads = threads,
                    .needle = &needle,
                    .tears = tears,
                    .stitches = stitches,
                    .threadChosen =
                        [&sheet, &needle, tears] {
                            // The sprites are captured by reference and live on in the popup;
                            // `tears` is captured by copy, since the local vector is gone when
                            // this runs.
                            sheet.setVisible(true);
                            needle.setVisible(true);
                            for (ProgressBar* tear : tears) tear->setVisible(true);
                        },
                    .stitchSounds = [this] { scheduleRepeat(&RoomClean::playStitchSnd, 0.4, 3); },
                    .repair = [this] { tornBedSheet->setVisible(false); }});
}

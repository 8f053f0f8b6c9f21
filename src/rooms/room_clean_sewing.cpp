// The bedroom's two sewing popups: the right thread first, then the needle onto a tear, which it
// sews by itself while the tear closes and a stitch line grows.
#include <fmt/format.h>

#include "rooms/room_clean.h"

using namespace stage;
using namespace rooms;

namespace {

constexpr Point kNeedleHome{750, 180};
constexpr std::array<Point, 3> kThreadsAt = {{{524, 277}, {630, 415}, {413, 385}}};
constexpr Point kDownFromTop{0, 1}, kUpFromBottom{0, 0}, kFromLeft{0, 0}, kFromRight{1, 0};
constexpr Point kVertical{0, 1}, kHorizontal{1, 0};

struct Seam {
    Point from, to;
    Point hintTarget;
};
constexpr std::array<Seam, 3> kSheetSeams = {{
    {{649, 442}, {755, 401}, {624, 380}},
    {{409, 363}, {519, 321}, {447, 265}},
    {{665, 327}, {779, 369}, {626, 242}},
}};

// The needle counts the sheet's sewn tears down from 255: 252 means all three.
constexpr Opacity kAllThreeSewn = 252;

std::array<Sprite*, 3> addThreads(RoomScene& room, Layer& popup) {
    std::array<Sprite*, 3> threads{};
    for (std::size_t i = 0; i < 3; ++i)
        threads[i] = &room.put(popup, fmt::format("RC_Pop8Thread{}.png", i + 1), kThreadsAt[i]);
    return threads;
}

// The first shown thread under the finger, 1 to 3, or 0.
int threadAt(const std::array<Sprite*, 3>& threads, Point p) {
    for (std::size_t i = 0; i < 3; ++i)
        if (threads[i]->isVisible() && threads[i]->boundingBox().contains(p)) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace

void RoomClean::playStitchSnd() { audio().playEffect("stitch.mp3"); }

void RoomClean::buildPillowTask(Task& t) {
    Layer& popup = *t.popup;
    const auto threads = addThreads(*this, popup);
    Sprite& cushion = put(popup, "RC_Pop8_Pillow.png", {512, 343});
    cushion.setVisible(false);
    ProgressBar& tear = putBar(popup, "RC_Pop8_PillowTear.png", {508, 351}, kUpFromBottom, kVertical, 100, 2);
    tear.setVisible(false);
    ProgressBar& stitch = putBar(popup, "RC_Pop8Stitch.png", {513, 348}, kDownFromTop, kVertical, 0, 2);
    Sprite& needle = put(popup, "RC_Pop8Needle.png", kNeedleHome);
    needle.setVisible(false);

    t.touchBegan = [this, threads, &cushion, &tear, &needle](Point p) {
        if (threadAt(threads, p) == 3) {
            audio().playEffect("tapButton.mp3");
            popupHint(dragHint({733, 183}, {549, 432}));
            for (Sprite* thread : threads) thread->setVisible(false);
            for (Sprite* s : {&cushion, static_cast<Sprite*>(&tear), &needle}) s->setVisible(true);
        }
        return needle.isVisible() && needle.boundingBox().contains(p) && needle.runningActions() == 0 &&
               pick(needle, 1);
    };
    t.touchMoved = [this, &t, &tear, &stitch, &needle](Point) {
        if (!needle.boundingBox().intersects(tear.boundingBox())) return;
        accept(needle);
        needle.run(seq(place({583 * sx, 509 * sy}), moveTo(2, {586 * sx, 274 * sy}), fadeOut(0.2)));
        stitch.run(seq(progressFromTo(2, 0, 100), fadeOut(0.2)));
        tear.run(progressFromTo(2, 100, 0));
        scheduleRepeat(&RoomClean::playStitchSnd, 0.4, 4);
        completeTask(t, 2.5f, [this] {
            for (int i : {1, 2}) tornPillowPart[static_cast<std::size_t>(i)]->setVisible(false);
            pillow[2]->setVisible(true);
        });
    };
}

void RoomClean::buildSheetTask(Task& t) {
    Layer& popup = *t.popup;
    const auto threads = addThreads(*this, popup);
    Sprite& sheet = put(popup, "RC_PopupBedsheet.png", {516, 300});
    sheet.setVisible(false);
    std::array<ProgressBar*, 3> stitches{}, tears{};
    const std::array<Point, 2> stitchAt = {{{628, 378}, {400, 294}}}, tearAt = {{{633, 380}, {393, 298}}};
    for (std::size_t i = 0; i < 2; ++i) {
        stitches[i] = &putBar(popup, fmt::format("RC_PopupBedStitch{}.png", i + 1), stitchAt[i], kDownFromTop,
                              kVertical, 0, 2);
        tears[i] = &putBar(popup, fmt::format("RC_PopupBedTear{}.png", i + 1), tearAt[i], kUpFromBottom,
                           kVertical, 100);
    }
    stitches[2] = &putBar(popup, "RC_PopupBedStitch3.png", {662, 303}, kFromLeft, kHorizontal, 0, 2);
    tears[2] = &putBar(popup, "RC_PopupBedTear3.png", {658, 312}, kFromRight, kHorizontal, 100);
    for (ProgressBar* tear : tears) tear->setVisible(false);
    Sprite& needle = put(popup, "RC_PopupBedNeedle.png", kNeedleHome);
    needle.setVisible(false);

    // The hand points at the unsewn tear with the highest number, and at none once all are sewn.
    const auto seamHint = [this, stitches] {
        for (std::size_t i = 0; i < 3; ++i)
            if (stitches[i]->percentage() < 100)
                popupHint(dragHint({752, 169}, kSheetSeams[i].hintTarget, 0));
    };
    t.touchBegan = [this, threads, tears, &sheet, &needle](Point p) {
        if (threadAt(threads, p) == 1) {
            audio().playEffect("tapButton.mp3");
            popupHint(dragHint({752, 169}, {624, 380}));
            sheet.setVisible(true);
            needle.setVisible(true);
            for (Sprite* thread : threads) thread->setVisible(false);
            for (ProgressBar* tear : tears) tear->setVisible(true);
        }
        return needle.isVisible() && needle.boundingBox().contains(p) && needle.runningActions() == 0 &&
               pick(needle, 1);
    };
    t.touchMoved = [this, &t, stitches, tears, &needle, seamHint](Point) {
        for (std::size_t k = 0; k < 3; ++k) {
            if (!needle.boundingBox().intersects(tears[k]->boundingBox()) || stitches[k]->opacity() != 255)
                continue;
            stopDragging();
            const Seam& seam = kSheetSeams[k];
            needle.run(seq(place(seam.from), moveTo(2, seam.to), moveTo(0.3, kNeedleHome)));
            scheduleRepeat(&RoomClean::playStitchSnd, 0.4, 3);
            needle.setOpacity(static_cast<Opacity>(needle.opacity() - 1));
            stitches[k]->setOpacity(state::used);
            stitches[k]->run(seq(progressFromTo(2, 0, 100), fadeOut(0.2), call(seamHint)));
            tears[k]->run(progressFromTo(2, 100, 0));
            if (needle.opacity() == kAllThreeSewn) {
                accept(needle);
                needle.run(seq(delay(2), fadeOut(0.2)));
                completeTask(t, 2.5f, [this] { tornBedSheet->setVisible(false); });
            }
        }
    };
}

/*
 * Turns touches in a popup into sewing: the right thread brings out the needle, a dragged needle
 * that meets an open tear starts that seam's animations, and the last seam completes the task. The
 * constructor hangs the object's own methods on the task, so touches arrive through the task's
 * callbacks, and sew() takes over from touchMoved() once a tear is met. One flag per seam records
 * what is sewn and decides between the next hint and the finish. sewPillow() builds the one-tear
 * case; its caller must keep the returned object alive as long as the task can call it.
 */
#include "rooms/mechanics/sewing.h"

#include <algorithm>

using namespace stage;

namespace rooms {

// The look is kept by reference and must outlive this object. Tears and stitches need an entry per
// seam, because one index serves the flags, the seams and both bars.
Sewing::Sewing(RoomScene& room, Task& task, const SewingLook& look, SewingParts parts)
    : room_(room), task_(task), look_(look), parts_(std::move(parts)), sewn_(look.seams.size(), false) {
    task.touchBegan = [this](Point p) { return touchBegan(p); };
    task.touchMoved = [this](Point p) { touchMoved(p); };
    task.reset = [this] { reset(); };
}

bool Sewing::touchBegan(Point p) {
    Sprite& right = *parts_.threads[static_cast<std::size_t>(look_.rightThread - 1)];
    if (right.isVisible() && right.boundingBox().contains(p)) {
        audio().playEffect("tapButton.mp3");
        room_.popupHint(look_.afterThread);
        for (Sprite* thread : parts_.threads) thread->setVisible(false);
        if (parts_.threadChosen) parts_.threadChosen();
    }
    // The touch that chose the thread goes on to this test as well. A needle still running its
    // stitch path has actions and is refused, so a seam cannot be interrupted.
    Sprite& needle = *parts_.needle;
    return needle.isVisible() && needle.boundingBox().contains(p) && needle.runningActions() == 0 &&
           room_.pick(needle, 1);
}

const Sprite& Sewing::sewingEnd() const { return look_.sewsWithProbe ? *parts_.probe : *parts_.needle; }

void Sewing::touchMoved(Point p) {
    if (!holdsNeedle() || !room_.dragging()) return;
    if (look_.sewsWithProbe) parts_.probe->setPosition(p + look_.probeOffset);
    for (std::size_t i = 0; i < sewn_.size(); ++i) {
        if (sewn_[i] || !sewingEnd().boundingBox().intersects(parts_.tears[i]->boundingBox())) continue;
        sew(i);
        return;  // one drop sews one tear: the needle has one path to run
    }
}

void Sewing::sew(std::size_t i) {
    // The drag ends before the path starts; otherwise later moves of the finger would count as
    // drops while the needle sews.
    room_.stopDragging();
    sewn_[i] = true;
    Sprite& needle = *parts_.needle;
    std::vector<Action> path;
    for (const NeedleStep& step : look_.seams[i].path) {
        const Point to = room_.scaledPoint(step.to);
        path.push_back(step.seconds == 0 ? place(to) : moveTo(step.seconds, to));
    }
    if (parts_.seamSewn) path.push_back(call([this, i] { parts_.seamSewn(static_cast<int>(i) + 1); }));
    needle.run(sequence(std::move(path)));
    parts_.stitches[i]->run(seq(progressFromTo(2, 0, 100), fadeOut(0.2)));
    parts_.tears[i]->run(progressFromTo(2, 100, 0));
    if (parts_.stitchSounds) parts_.stitchSounds();

    const bool highest = look_.nextTear == SewingLook::NextTear::Highest;
    // With three seams and the middle one sewn, Highest gives 3 - 0 - 1 = 2 and Lowest gives 0.
    // With no tear open, Highest gives -1 and Lowest gives the size, hence the two tests below.
    const auto open = highest ? sewn_.rend() - std::find(sewn_.rbegin(), sewn_.rend(), false) - 1
                              : std::find(sewn_.begin(), sewn_.end(), false) - sewn_.begin();
    if (open < 0 || open >= static_cast<std::ptrdiff_t>(sewn_.size())) {
        room_.accept(needle);
        needle.run(seq(delay(2), fadeOut(0.2)));
        room_.completeTask(task_, look_.finishDelay, parts_.repair);
    } else {
        room_.popupHint(look_.seams[static_cast<std::size_t>(open)].hint);
    }
}

void Sewing::reset() { std::fill(sewn_.begin(), sewn_.end(), false); }

std::unique_ptr<Sewing> sewPillow(RoomScene& room, Task& task, const SewingLook& look,
                                  const PillowLook& pillow, const std::array<Sprite*, 3>& threads,
                                  std::function<void()> stitchSounds, std::function<void()> repair) {
    Layer& popup = *task.popup;
    Sprite& cushion = room.put(popup, pillow.pillow, pillow.pillowAt);
    cushion.setVisible(false);
    ProgressBar& tear =
        room.putBar(popup, pillow.tear, pillow.tearAt, bar::upFromBottom, bar::vertical, 100, pillow.barZ);
    tear.setVisible(false);
    ProgressBar& stitch =
        room.putBar(popup, pillow.stitch, pillow.stitchAt, bar::downFromTop, bar::vertical, 0, pillow.barZ);
    Sprite& needle = room.put(popup, pillow.needle, pillow.needleAt);
    needle.setVisible(false);
    return std::make_unique<Sewing>(
        room, task, look,
        SewingParts{.threads = threads,
                    .needle = &needle,
                    .tears = {&tear},
                    .stitches = {&stitch},
                    .threadChosen =
                        [&cushion, &tear, &needle] {
                            // The cast gives the braced list one element type; a ProgressBar
                            // pointer beside Sprite pointers would not compile.
                            for (Sprite* s : {&cushion, static_cast<Sprite*>(&tear), &needle})
                                s->setVisible(true);
                        },
                    .stitchSounds = std::move(stitchSounds),
                    .repair = std::move(repair)});
}

}  // namespace rooms

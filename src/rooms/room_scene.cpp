/*
 * Runs what the rooms have in common: tasks with bobbing markers, popups that open, reset and
 * close, dragging, hints and tool sounds. A room calls buildHead, adds its tasks and openers,
 * fills the popups and ends with buildTail. A touch then goes to the open popup or, with none
 * open, to the room view; when the last task is done, touches go to the room's later-phase methods
 * instead. The methods share currentTask, the drag state (isDragging, dragged, dragOrigin) and
 * accepted_, the list of pieces that may no longer be picked.
 */
#include "rooms/room_scene.h"

#include <algorithm>

#include "app/globals.h"
#include "kit/overlay_layer.h"

using namespace stage;

namespace rooms {
namespace {

constexpr float kMarkerRise = 20;
constexpr float kReturnSeconds = 0.5f;

// Every sprite of a popup, as the build left it, so that a reopened popup starts from scratch.
void snapshot(Node& node, auto& out) {
    for (const auto& child : node.children()) {
        auto* sprite = dynamic_cast<Sprite*>(child.get());
        auto* bar = dynamic_cast<ProgressBar*>(child.get());
        out.push_back({child.get(), sprite ? sprite->image() : std::string(), child->scaleX(),
                       child->scaleY(), child->rotation(), bar ? bar->percentage() : 0, child->position(),
                       child->opacity(), child->isVisible()});
        snapshot(*child, out);
    }
}

}  // namespace

// --- building

void RoomScene::buildHead(const char* backgroundImage, RoomStyle style) {
    style_ = style;
    beginBuild();
    overlay = &add(setting_penal::create(), 100);
    particles = &add(Particle::create(), 100);
    hint = &add(Hint::create(), 99);
    background = &put(backgroundImage, {512, 384});
}

Sprite& RoomScene::put(Node& parent, const std::string& image, Point at, int z) {
    return addSprite(parent, image, at, z);
}

ProgressBar& RoomScene::putBar(Node& parent, const std::string& image, Point at, Point midpoint, Point rate,
                               float percent, int z) {
    auto& bar = parent.make<ProgressBar>(z, image);
    bar.setPosition({at.x * sx, at.y * sy});
    bar.setScale(sx, sy);
    bar.setMidpoint(midpoint);
    bar.setBarChangeRate(rate);
    bar.setPercentage(percent);
    return bar;
}

// Takes a scaled position, unlike put. The loop is endless and does not replace an earlier one, so
// a marker that is moved elsewhere needs its actions stopped first.
void RoomScene::bob(Sprite& marker, Point at) {
    marker.setPosition(at);
    marker.run(forever(seq(moveTo(0.5, at + Point{0, kMarkerRise}), moveTo(0.5, at))));
}

// Odd drops fall in 0.8 s and even ones in 1 s, which keeps neighbours out of step. The jump back
// home happens while the drop is faded out.
void RoomScene::trickle(Sprite& drop, int number, float rest) {
    const Point home = drop.position();
    const float fall = number % 2 == 1 ? 0.8f : 1.0f;
    drop.run(
        forever(seq(fadeIn(0.2), moveTo(fall, home - Point{0, 20}), fadeOut(0.2), place(home), delay(rest))));
}

// The popup is hidden by scale 0, not by visibility. The panel and close button go in first; the
// room's own pieces are added afterwards to the returned task.
Task& RoomScene::addTask(Point home, Hand firstHint) {
    Task& t = addRoomTask(home);
    t.firstHint = firstHint;
    t.popup = &make<Layer>(10);
    t.popup->setScale(0);
    put(*t.popup, "TransparentBG.png", {512, 384});
    put(*t.popup, "RC_Popup.png", {512, 343});
    t.closeButton = &put(*t.popup, "RC_Close.png", {838, 566});
    return t;
}

Task& RoomScene::addRoomTask(Point home) {
    Task& t = tasks_.emplace_back();
    // Taken after the append, so numbers start at 1 and task n has index n - 1. A task made here
    // alone has no popup and is passed over by the marker test.
    t.number = static_cast<int>(tasks_.size());
    t.marker = &put("RC_Hint.png", home);
    bob(*t.marker, {home.x * sx, home.y * sy});
    return t;
}

void RoomScene::opensTask(Sprite& object, int taskNumber, OnceDone onceDone) {
    openers_.push_back({&object, taskNumber, onceDone});
}

void RoomScene::buildTail(const char* backgroundX) {
    for (Task& t : tasks_) {
        // A task without a popup gets an empty entry as well, because resetPopup finds its entry
        // by task number less one. Tasks added after this call would have none.
        auto& start = startStates_.emplace_back();
        if (t.popup != nullptr) snapshot(*t.popup, start);
    }
    if (isNotchedScreen()) {
        setScale(thisScaleX, thisScaleY);
        background->setImage(backgroundX);
        if (notchedFloorDirt_ != nullptr) {
            notchedFloorDirt_->setScale(bgScaleX, bgScaleY);
            notchedFloorDirt_->setPosition(notchedFloorDirt_->position() - Point{0, 50});
        }
    }
    endBuild();
    TouchOn();
}

// --- touches

Task* RoomScene::shownPopup() {
    for (Task& t : tasks_)
        if (t.isOpen()) return &t;
    return nullptr;
}

void RoomScene::onTouchBegan(const Touch& touch) {
    if (isExitShow || isStartPopup) return;
    // buildTail may have scaled the whole scene, so the touch is brought into scene coordinates
    // before it is compared with any box.
    const Point p = toNodeSpace(touch.location);
    if (allTasksDone) {
        laterTouchBegan(p);
    } else if (Task* open = shownPopup()) {
        currentTask = open->number;
        // The popup's own pieces come first: if one takes the touch, the close button beneath is
        // not tested unless closeAlwaysTested is set. Where idleness is asked for, a button still
        // pulsing from the last tap is ignored.
        const bool matched = open->touchBegan && open->touchBegan(p);
        const bool waits = open->closeWaitsForIdle || style_.closeNeedsIdle;
        const bool closeIdle = !waits || open->closeButton->runningActions() == 0;
        if ((!matched || open->closeAlwaysTested) && closeIdle &&
            open->closeButton->boundingBox().contains(p))
            closePopup(*open);
    } else {
        roomViewTouch(p);
        // Its sprites wait off the screen or hidden until its time, so it finds nothing before then.
        if (style_.laterPhase == RoomStyle::LaterPhase::AlsoDuringRepairs) laterTouchBegan(p);
    }
}

// The marker test and the object tests both run on every touch, as the room's style says, and each
// that matches would open its popup. One touch opens one popup: where a marker is hit, its task opens,
// since a marker is drawn above every object and a tap on it must not open another task lying
// beneath; otherwise the object's. A hit object always plays its tap sound, whichever test opens.
bool RoomScene::roomViewTouch(Point p) {
    Task* const byObject = objectTaskAt(p);
    if (byObject != nullptr) audio().playEffect("tapButton.mp3");
    Task* const byMarker = markerTaskAt(p);
    Task* const opens = byMarker != nullptr ? byMarker : byObject;
    if (opens == nullptr) return false;
    currentTask = opens->number;
    openPopup();
    return true;
}

Task* RoomScene::markerTaskAt(Point p) {
    if (style_.markerTaps == RoomStyle::MarkerTaps::None) return nullptr;
    for (Task& t : tasks_)
        if (t.popup != nullptr && isLive(t) && t.marker->boundingBox().contains(p)) return &t;
    return nullptr;
}

// An opener whose task is finished is normally skipped, so the object under it can still be
// reached; with EndsTests it blocks the search.
Task* RoomScene::objectTaskAt(Point p) {
    for (const Opener& o : openers_) {
        if (!o.object->boundingBox().contains(p)) continue;
        if (Task& t = task(o.task); isLive(t)) return &t;
        if (o.onceDone == OnceDone::EndsTests) return nullptr;
    }
    return nullptr;
}

void RoomScene::onTouchMoved(const Touch& touch) {
    if (isExitShow || !isDragging) return;
    const Point p = toNodeSpace(touch.location);
    if (allTasksDone) {
        laterTouchMoved(p);
        return;
    }
    // The piece is moved before touchMoved runs, so the room's overlap tests see its new position.
    if (dragged != nullptr) dragged->setPosition(p);
    if (Task* open = shownPopup()) {
        if (open->touchMoved) open->touchMoved(p);
    } else {
        roomViewMoved(p);
    }
}

void RoomScene::onTouchEnded(const Touch&) {
    if (isExitShow) return;
    if (isDragging) {
        isDragging = false;
        resetSnd();
        if (style_.busyAfterDrag) background->run(delay(0.5));
        if (!allTasksDone) {
            // A piece that reached its place is not sent back, since accept has already cleared
            // isDragging. The pointer itself is not cleared here, so isDragging alone tells
            // whether a drag is on.
            if (dragged != nullptr) sendBack(*dragged);
        } else {
            releaseTool();
        }
    }
    afterTouchEnded();
}

void RoomScene::sendBack(Sprite& piece) { piece.run(moveTo(kReturnSeconds, dragOrigin)); }

// Ends a drag at once, without the glide of sendBack, because the popup is about to close or be
// reset.
void RoomScene::endDrag() {
    if (!isDragging) return;
    isDragging = false;
    if (dragged != nullptr) {
        dragged->stopAllActions();
        dragged->setPosition(dragOrigin);
    }
}

// --- popups

void RoomScene::openPopup() {
    Task& t = openTask();
    endDrag();
    TouchOff();
    scheduleOnce(&RoomScene::touchOnAgain, 0.5);
    scheduleOnce(&RoomScene::sndPopupOpen, 0);
    resetPopup();
    t.shown = true;
    t.popup->run(backOut(scaleTo(0.5, 1.0f)));
    roomHint(t.firstHint);
}

void RoomScene::resetPopup() {
    Task& t = openTask();
    for (const Snapshot& s : startStates_[static_cast<std::size_t>(t.number - 1)]) {
        s.node->stopAllActions();  // the last attempt's steps must not act on the fresh start
        if (auto* sprite = dynamic_cast<Sprite*>(s.node); sprite && !s.image.empty())
            sprite->setImage(s.image);
        if (auto* bar = dynamic_cast<ProgressBar*>(s.node)) bar->setPercentage(s.percent);
        s.node->setScale(s.scaleX, s.scaleY);
        s.node->setRotation(s.rotation);
        s.node->setPosition(s.position);
        s.node->setOpacity(s.opacity);
        s.node->setVisible(s.visible);
        // Makes pieces placed in an earlier attempt pickable again.
        std::erase(accepted_, s.node);
    }
    // Comes last, so the room's own counters are cleared when the sprites are already back in
    // place.
    if (t.reset) t.reset();
}

void RoomScene::closePopup(Task& t) {
    endDrag();
    // Cleared at once, before the popup has shrunk, so that a popupHint called late by a running
    // step shows no hand over the room.
    t.shown = false;
    if (style_.closeTapSound) audio().playEffect("tapButton.mp3");
    scheduleOnce(&RoomScene::sndPopupClose, 0.2);
    hideHintClass();
    t.closeButton->run(kit::buttonPulse(0.1, 0.8f * sx, 0.8f * sy, sx, sy));
    t.popup->run(seq(delay(0.2), backIn(scaleTo(0.3, 0.0f))));
}

// The repair is done once the popup has gone: with `after` at 0.5 the popup shrinks from 0.5 to
// 1.0 s and then the room changes. The marker's scale of 0 is the record that the task is done, so
// it must be set before checkAllPopupCmp counts.
void RoomScene::completeTask(Task& t, float after, std::function<void()> repair) {
    t.finishing = true;
    t.shown = false;
    t.popup->run(seq(delay(after), backIn(scaleTo(0.5, 0.0f)), call([this, &t, repair = std::move(repair)] {
                         if (repair) repair();
                         t.marker->stopAllActions();
                         t.marker->setScale(0);
                         checkAllPopupCmp();
                     })));
}

// Can be called any number of times; allTasksDone lets the later phase start once. Markers at
// scale 0 are counted as done, so a marker must not be hidden that way for another reason.
void RoomScene::checkAllPopupCmp() {
    if (allTasksDone) return;
    doneCount = static_cast<int>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const Task& t) { return t.marker->scale() == 0; }));
    if (doneCount != static_cast<int>(tasks_.size())) return;
    isDragging = false;
    allTasksDone = true;
    startLaterPhase();
}

// Returns false without sound or change for a piece already accepted. On success onTouchMoved
// makes the piece follow the finger through `dragged`.
bool RoomScene::pick(Sprite& piece, int item, bool withSound) {
    if (!catchPiece(piece)) return false;
    if (withSound) audio().playEffect("tapButton.mp3");
    hideHintClass();
    dragged = &piece;
    pickedItem = item;
    return true;
}

// Leaves `dragged` alone: tools belong to the later phase, where laterTouchMoved moves them by
// pickedTool.
bool RoomScene::pickTool(Sprite& tool, int number) {
    if (!catchPiece(tool)) return false;
    audio().playEffect("tapButton.mp3");
    pickedTool = number;
    return true;
}

bool RoomScene::catchPiece(Sprite& piece) {
    if (wasAccepted(piece)) return false;
    const Point caughtAt = piece.position();
    // Finishing the running actions puts a piece that is still gliding back at its home, and that
    // point becomes dragOrigin. With home {626, 289} and a catch at {500, 300}, the origin is
    // {626, 289}; without this step the piece would later return to the middle of the way. It is
    // then set back to where the finger caught it.
    piece.finishActions();
    dragOrigin = piece.position();
    piece.setPosition(caughtAt);
    isDragging = true;
    return true;
}

// The tool is barred from picking before the wait begins, as it stays in sight meanwhile. The
// final scale of 0 also shrinks its box.
void RoomScene::sendAway(Sprite& tool, float wait, float fade) {
    if (!wasAccepted(tool)) accepted_.push_back(&tool);
    tool.run(seq(delay(wait), fadeTo(fade, 0), scaleTo(0, 0.0f)));
}

// With isDragging cleared, lifting the finger no longer sends the piece home, so the caller has to
// move it to its place.
void RoomScene::accept(Sprite& piece) {
    isDragging = false;
    if (!wasAccepted(piece)) accepted_.push_back(&piece);
}

void RoomScene::rearm(const Sprite& piece) { std::erase(accepted_, &piece); }

bool RoomScene::wasAccepted(const Sprite& piece) const {
    return std::find(accepted_.begin(), accepted_.end(), &piece) != accepted_.end();
}

// For hints that come in the middle of a repair. The test for 0 must come first, because openTask
// needs a current task.
void RoomScene::popupHint(const Hand& hand) {
    if (currentTask == 0 || !openTask().shown) return;
    roomHint(hand);
}

void RoomScene::roomHint(const Hand& hand) {
    hideHintClass();  // two hints at once make the hand jitter between them
    // Hands are stored unscaled and scaled here. A Press hint uses `from` alone; other kinds than
    // these two leave the hand hidden.
    const Point from{hand.from.x * sx, hand.from.y * sy}, to{hand.to.x * sx, hand.to.y * sy};
    if (hand.kind == Hand::Kind::Drag)
        hint->OneWayHint(hand.delay, from, to);
    else if (hand.kind == Hand::Kind::Press)
        hint->pressHint(hand.delay, from);
}

// --- sounds

void RoomScene::sndPopupOpen() { audio().playEffect("pop_up_open.mp3"); }
void RoomScene::sndPopupClose() { audio().playEffect("pop_up_close.mp3"); }
void RoomScene::hideHintClass() { hint->HideHandHint(); }

// Both the early stop at the end of a drag and the timed end of a sound, so it may run when
// nothing is playing.
void RoomScene::resetSnd() {
    toolSoundOn = false;
    audio().stopEffect(toolSoundId);
}

// Calls during the given time are ignored. Then resetSnd stops the sound, and the next call starts
// it afresh, which makes it repeat for as long as the rubbing goes on.
void RoomScene::playGuardedSound(const char* file, float seconds) {
    if (toolSoundOn) return;
    toolSoundOn = true;
    toolSoundId = audio().playEffect(file);
    scheduleOnce(&RoomScene::resetSnd, seconds);
}

// Starts anew even if a sound is on. The loop does not end by itself; resetSnd stops it after
// `seconds` at the latest.
void RoomScene::playLoopedSound(const char* file, float seconds) {
    audio().stopEffect(toolSoundId);  // a kept loop whose id is overwritten would never stop
    toolSoundOn = true;
    toolSoundId = audio().playEffect(file, {.loop = true});
    scheduleOnce(&RoomScene::resetSnd, seconds);
}

void RoomScene::showRoomClean(float burstDelay) {
    overlay->Setting_btn_effect_Open();
    overlay->level_btn_effect();
    particles->showParticle(background->position(), true, burstDelay);
}

// Returns true once, on the call that clears the dirt; later calls find opacity 0 and return
// false. `step` must not exceed `limit`: the subtraction runs just above the limit, so the opacity
// cannot pass below 0 and wrap round.
bool RoomScene::rub(Sprite& dirt, int step, int limit) {
    if (dirt.opacity() == 0) return false;
    if (dirt.opacity() > limit) {
        dirt.setOpacity(static_cast<Opacity>(dirt.opacity() - step));
        return false;
    }
    dirt.setOpacity(0);
    dirt.setScale(0);
    return true;
}

}  // namespace rooms

#pragma once
// What every room of the castle shares: the room picture with a bobbing marker over each broken
// object, a task popup that a tap on the object opens, the closing and resetting of a popup, the
// completion that shows the repair, the count that hands the room to its cleaning, and the drags.
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "kit/hint.h"
#include "kit/particle.h"
#include "kit/scene_layer.h"
#include "kit/setting_penal.h"
#include "stage/services.h"
#include "stage/sprite.h"

namespace rooms {

// Sprites waiting for a later phase stand here, far off the screen.
inline constexpr stage::Point parkedPosition{1.2345679e10f, 1.2345679e10f};

// Opacity codes: the state of pieces and tools, which the eye does not see.
namespace state {
inline constexpr stage::Opacity untouched = 255;
inline constexpr stage::Opacity loaded = 254;
inline constexpr stage::Opacity used = 250;
}  // namespace state

// A hand hint: a drag from one point to another, or a tap on one point.
struct Hand {
    enum class Kind { None, Drag, Press } kind = Kind::None;
    stage::Point from, to;
    float delay = 0.5f;
};
constexpr Hand dragHint(stage::Point from, stage::Point to, float delay = 0.5f) {
    return {Hand::Kind::Drag, from, to, delay};
}
constexpr Hand pressHint(stage::Point at, float delay = 0.5f) { return {Hand::Kind::Press, at, at, delay}; }

// putBar's fixed edge (the midpoint) and the axis along which the bar changes (the rate).
namespace bar {
inline constexpr stage::Point downFromTop{0, 1}, upFromBottom{0, 0}, fromLeft{0, 0}, fromRight{1, 0};
inline constexpr stage::Point vertical{0, 1}, horizontal{1, 0};
}  // namespace bar

struct Task {
    int number = 0;
    stage::Sprite* marker = nullptr;
    stage::Layer* popup = nullptr;  // none for a task done in the room itself
    stage::Sprite* closeButton = nullptr;
    Hand firstHint;
    // The popup's picks and taps; true when one matched, so the close button is not tested.
    std::function<bool(stage::Point)> touchBegan;
    // The drop tests, on every move of a picked piece.
    std::function<void(stage::Point)> touchMoved;
    // Counters and whatever the build-time snapshot of the popup's sprites does not hold.
    std::function<void()> reset;
    bool closeAlwaysTested = false;
    bool closeWaitsForIdle = false;  // a close button still pulsing takes no second tap
    bool finishing = false;          // from its last step on, nothing reopens it
    bool shown = false;              // opened and not closed: only then may its steps show a hint

    bool isOpen() const { return popup != nullptr && popup->scale() == 1.0f; }
};

// How a room runs its shared mechanics; each room states its own.
struct RoomStyle {
    // Either the later phase takes every touch once the repairs are done, or it also hears every
    // touch that no open popup took from the start (its sprites come in only when its time comes).
    enum class LaterPhase { EitherOr, AlsoDuringRepairs } laterPhase = LaterPhase::EitherOr;
    // Whether a tap on a marker opens its task, or only the objects do.
    enum class MarkerTaps { Open, None } markerTaps = MarkerTaps::Open;
    bool closeNeedsIdle = false;  // the close button answers only while it runs no step
    bool closeTapSound = false;   // a close also plays the tap sound
    // After every drag the background runs a 0.5 s step, and picks that test it are refused meanwhile.
    bool busyAfterDrag = false;
};

class RoomScene : public kit::SceneLayer {
public:
    void openPopup();
    void resetPopup();
    void checkAllPopupCmp();
    void sndPopupOpen();
    void sndPopupClose();
    void resetSnd();
    void hideHintClass();
    void EntrySound() {}

    // --- steps inside popups, for the rooms and their mechanics
    Task& task(int number) { return tasks_[static_cast<std::size_t>(number - 1)]; }
    Task& openTask() { return task(currentTask); }
    // Picks a piece: the tap sound (unless the step picks it silently), the hand hidden, its place
    // kept in dragOrigin. A piece already accepted cannot be picked again. A piece caught in the
    // middle of a step is not frozen there: a grow reaches its full size, and a glide or a slide
    // reaches its end, which becomes the piece's home, while the piece stays under the finger.
    bool pick(stage::Sprite& piece, int item, bool withSound = true);
    // Takes the piece from the finger for good.
    void accept(stage::Sprite& piece);
    bool wasAccepted(const stage::Sprite& piece) const;
    // The later phase's tools, caught as pick catches a piece, but with the hand left showing.
    bool pickTool(stage::Sprite& tool, int number);
    // A tool whose work is done fades out after `wait` and shrinks to nothing. From now on no pick
    // catches it: caught, it would stay on the screen half-faded.
    void sendAway(stage::Sprite& tool, float wait, float fade);
    // A piece that its step sets up afresh (outside any popup) may be picked once more.
    void rearm(const stage::Sprite& piece);
    // Picks that wait for the background: false during the step after a drag.
    bool backgroundFree() const { return background->runningActions() == 0; }
    // The popup shrinks after `delay`, the repair shows in the room, the marker goes to 0.
    void completeTask(Task& t, float delay, std::function<void()> repair);
    // A hint for the open popup's next step; the hand is hidden first, and a closed popup shows none.
    void popupHint(const Hand& hand);
    // A hand hint of the room itself (the later phase).
    void roomHint(const Hand& hand);
    // Ends any drag: the piece goes back to where it was picked.
    void endDrag();
    stage::Sprite& put(stage::Node& parent, const std::string& image, stage::Point at, int z = 0);
    stage::Sprite& put(const std::string& image, stage::Point at, int z = 0) {
        return put(*this, image, at, z);
    }
    stage::ProgressBar& putBar(stage::Node& parent, const std::string& image, stage::Point at,
                               stage::Point midpoint, stage::Point rate, float percent, int z = 0);
    stage::Point origin() const { return dragOrigin; }
    // A design point where it stands on this screen.
    stage::Point scaledPoint(stage::Point p) const { return {p.x * sx, p.y * sy}; }
    stage::Sprite* draggedSprite() const { return dragged; }
    bool dragging() const { return isDragging; }
    void stopDragging() { isDragging = false; }

protected:
    // --- building
    void buildHead(const char* background, RoomStyle style = {});
    // On a notched screen this dirt is stretched with the wide background and lowered 50 points.
    void stretchOnNotch(stage::Sprite& floorDirt) { notchedFloorDirt_ = &floorDirt; }
    // A task: its bobbing marker and its popup with the shared frame.
    Task& addTask(stage::Point markerHome, Hand firstHint);
    // A task done in the room itself: a marker, and no popup. Its marker opens nothing.
    Task& addRoomTask(stage::Point markerHome);
    // A room object that opens a task; tested in the order given. A mended or hidden object keeps
    // its box, so a tap on one whose task is done passes on to the objects after it, unless the
    // object ends the tests once its task is done.
    enum class OnceDone { PassesOn, EndsTests };
    void opensTask(stage::Sprite& object, int task, OnceDone onceDone = OnceDone::PassesOn);
    void buildTail(const char* backgroundX);

    // --- the room's own parts
    virtual void startLaterPhase() = 0;
    virtual void laterTouchBegan(stage::Point p) { (void)p; }
    virtual void laterTouchMoved(stage::Point p) { (void)p; }
    // A held tool let go in the later phase.
    virtual void releaseTool() {}
    // What the room does at every touch end that the overlay does not hold off.
    virtual void afterTouchEnded() {}
    // A touch with no popup open opens one popup at most, with the tap sound when it lands on a live
    // object; true when it opened one. A room with more in its view extends this.
    virtual bool roomViewTouch(stage::Point p);
    // Whether the touch lands on an object that still opens its task (and so plays its tap sound).
    bool hitsLiveObject(stage::Point p) { return objectTaskAt(p) != nullptr; }
    // A move of a drag that no open popup owns: the room's own drags.
    virtual void roomViewMoved(stage::Point p) { (void)p; }
    // A piece let go where nothing took it, before all tasks are done: it goes back to where it was
    // picked.
    virtual void sendBack(stage::Sprite& piece);

    // The room is clean: the overlay's settings and level buttons make their show, and a big burst
    // of stars comes on the background after `burstDelay`.
    void showRoomClean(float burstDelay);

    // --- tool sounds: one at a time
    void playGuardedSound(const char* file, float seconds);
    void playLoopedSound(const char* file, float seconds);

    // --- the later phase
    // A rub on a dirt patch: the opacity drops by `step` until it is at or below `limit`; then the
    // patch is clean (opacity 0, scale 0) and true is returned.
    static bool rub(stage::Sprite& dirt, int step, int limit);
    void bob(stage::Sprite& marker, stage::Point at);
    // A water drop trickles 20 points down from where it stands, fading in and out, for ever, shown
    // or not, so that a drop shows somewhere in its fall. Odd numbers fall faster; `rest` is the
    // drop's own pause between falls.
    static void trickle(stage::Sprite& drop, int number, float rest);

    int currentTask = 0;
    int pickedItem = 0;
    int pickedTool = 0;
    bool isDragging = false;
    bool allTasksDone = false;
    int doneCount = 0;
    stage::Point dragOrigin;
    stage::Sprite* dragged = nullptr;  // what follows the finger
    setting_penal* overlay = nullptr;
    Particle* particles = nullptr;
    Hint* hint = nullptr;
    stage::Sprite* background = nullptr;
    bool toolSoundOn = false;
    stage::EffectId toolSoundId = 0;

private:
    void onTouchBegan(const Touch& t) final;
    void onTouchMoved(const Touch& t) final;
    void onTouchEnded(const Touch& t) final;
    void touchOnAgain() { TouchOn(); }
    void closePopup(Task& t);
    Task* shownPopup();
    static bool isLive(const Task& t) { return t.marker->scale() != 0 && !t.finishing; }
    Task* markerTaskAt(stage::Point p);
    Task* objectTaskAt(stage::Point p);
    // Takes a piece or tool into the finger, unless it is done with; see pick.
    bool catchPiece(stage::Sprite& piece);

    struct Snapshot {
        stage::Node* node;
        std::string image;
        float scaleX, scaleY, rotation, percent;
        stage::Point position;
        stage::Opacity opacity;
        bool visible;
    };
    std::deque<Task> tasks_;  // stable addresses: the rooms keep references
    struct Opener {
        stage::Sprite* object;
        int task;
        OnceDone onceDone;
    };
    std::vector<Opener> openers_;
    std::vector<std::vector<Snapshot>> startStates_;  // per task, its popup's sprites as built
    std::vector<const stage::Sprite*> accepted_;
    RoomStyle style_;
    stage::Sprite* notchedFloorDirt_ = nullptr;
};

}  // namespace rooms

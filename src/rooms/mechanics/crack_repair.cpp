/*
 * Runs a crack popup as a chain of two tools, the knife and then the brush, each of which is
 * dipped first and then drawn along the crack. The constructor builds the sprites and hooks the
 * task's touch handlers to this object. A tool's opacity holds its stage, from untouched through
 * loaded to used, and touchMoved() picks the next step from it. Dipping ends the drag, so the
 * child has to take the loaded tool again to carry it to the crack.
 */
#include "rooms/mechanics/crack_repair.h"

using namespace stage;

namespace rooms {
namespace {

constexpr Rect kFillerSpot{813, 355, 40, 40};  // the knife dips here, over the pot

enum Item { kKnife = 1, kBrush = 2 };

}  // namespace

// The offset is subtracted from each point: with {80, 30} the tall crack's first point {608, 332}
// becomes {528, 302}. Its eleven points at the default 0.2 s take 2.2 s, which is also the default
// fillSeconds; a path of another length needs its times matched.
Action CrackRepair::alongPath(Point offset) const {
    std::vector<Action> steps;
    for (Point p : look_.path) steps.push_back(moveTo(look_.stepSeconds, p - offset));
    return sequence(std::move(steps));
}

CrackRepairLook tallWallCrack(CrackRepairLook look) {
    look.crack = "RC_PopupWallcrack.png";
    look.crackAt = {512, 343};
    look.filler = "RC_PopupWallcrack2.png";
    look.barsAt = {512, 343};
    look.fillsUpward = true;
    look.path = {{608, 332}, {597, 377}, {657, 376}, {544, 414}, {676, 406}, {485, 434},
                 {683, 433}, {474, 467}, {735, 465}, {477, 496}, {691, 502}};
    look.applyArea = Rect{608, 332, 50, 50};
    return look;
}

// look is kept by reference and the handlers capture this, so the look and this object must both
// outlive the task's touches, and the object must not be moved.
CrackRepair::CrackRepair(RoomScene& room, Task& task, const CrackRepairLook& look, Sprite& roomCrack)
    : room_(room), task_(task), look_(look), roomCrack_(roomCrack) {
    Layer& popup = *task.popup;
    if (look.closeUp != nullptr) room.put(popup, look.closeUp, look.closeUpAt);
    crack_ = &room.put(popup, look.crack, look.crackAt);
    knife_ = &room.put(popup, "RC_Popup1_Tool.png", {736, 408}, 1);
    pot_ = &room.put(popup, "RC_Popup1_Tool2.png", {757, 233});
    const Point midpoint{0, 0};  // the left edge or the bottom edge stays
    const Point rate = look.fillsUpward ? bar::vertical : bar::horizontal;
    filler_ = &room.putBar(popup, look.filler, look.barsAt, midpoint, rate, 0);
    bucket_ = &room.put(popup, "RC_PopupPaintBucket.png", look.bucketAt);
    // The bucket and the brush are there from the start at scale 0; applyFiller() makes them grow
    // once the filling is done.
    bucket_->setScale(0);
    brush_ = &room.put(popup, "RC_PopupPaintBrush.png", look.brushAt);
    brush_->setScale(0);
    paint_ = &room.putBar(popup, look.paint, look.barsAt, midpoint, rate, 0);
    task.touchBegan = [this](Point p) { return touchBegan(p); };
    task.touchMoved = [this](Point p) { touchMoved(p); };
}

bool CrackRepair::touchBegan(Point p) {
    // Any stage above used may be picked, so the same test serves the empty and the loaded knife.
    if (knife_->boundingBox().contains(p) && knife_->opacity() > state::used)
        return room_.pick(*knife_, kKnife);
    if (brush_->boundingBox().contains(p) && brush_->opacity() > state::used)
        return room_.pick(*brush_, kBrush);
    return false;
}

void CrackRepair::touchMoved(Point) {
    const Rect knife = knife_->boundingBox(), brush = brush_->boundingBox();
    if (room_.draggedSprite() == knife_) {
        // The hint ends on the pot and on the crack, so those take the knife too.
        if (knife_->opacity() == state::untouched &&
            (knife.intersects(kFillerSpot) || knife.intersects(pot_->boundingBox())))
            loadKnife();
        else if (knife_->opacity() == state::loaded &&
                 knife.intersects(look_.applyArea.value_or(crack_->boundingBox())))
            applyFiller();
    } else if (room_.draggedSprite() == brush_) {
        if (brush_->opacity() == state::untouched && brush.intersects(bucket_->boundingBox()))
            loadBrush();
        else if (brush_->opacity() == state::loaded && brush.intersects(crack_->boundingBox()))
            paint();
    }
}

// The knife counts as loaded when it reaches the pot after 0.5 s, not at the touch. Ending the
// drag first leaves its movement to the action.
void CrackRepair::loadKnife() {
    room_.popupHint(look_.afterLoading);
    room_.stopDragging();
    knife_->run(seq(moveTo(0.5, kFillerSpot.origin()), call([this] {
                        knife_->setImage("RC_Popup1_Tool1.png");
                        knife_->setOpacity(state::loaded);
                    }),
                    moveTo(0.2, room_.origin())));
}

void CrackRepair::applyFiller() {
    if (look_.hidesHandOnApply) room_.hideHintClass();
    knife_->setOpacity(state::used);
    // The knife is finished with: from here the path moves it, and state::used keeps it from being
    // picked again.
    room_.accept(*knife_);
    std::vector<Action> steps = {alongPath({}), call([this] { knife_->setImage("RC_Popup1_Tool.png"); })};
    if (look_.knifeFadesAfterPath) steps.push_back(fadeOut(0.2));
    steps.push_back(scaleTo(0, 0.0f));
    knife_->run(sequence(std::move(steps)));
    pot_->run(seq(delay(look_.potFadesAfter), fadeOut(0.2), scaleTo(0, 0.0f)));
    filler_->run(progressFromTo(look_.fillSeconds, 0, 100));
    for (Sprite* s : {bucket_, brush_})
        s->run(seq(delay(look_.paintShowsAfter), backOut(scaleTo(0.2, 1.0f))));
    room_.popupHint(look_.afterFilling);
}

void CrackRepair::loadBrush() {
    room_.stopDragging();
    // As with the knife, loaded is set on arrival at the bucket, so paint() cannot start earlier.
    brush_->run(seq(moveTo(0.5, look_.brushDip), call([this] { brush_->setOpacity(state::loaded); }),
                    moveTo(0.2, room_.origin())));
    room_.popupHint(look_.afterDipping);
}

void CrackRepair::paint() {
    brush_->setOpacity(state::used);
    room_.accept(*brush_);
    brush_->run(alongPath(look_.brushOffset));
    paint_->run(progressFromTo(look_.paintSeconds, 0, 100));
    // No repair callback is needed, since the room's crack is hidden by its own timer below.
    room_.completeTask(task_, look_.closesAfter, nullptr);
    roomCrack_.run(seq(delay(look_.roomCrackHidesAfter), hide()));
}

}  // namespace rooms

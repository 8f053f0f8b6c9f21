// The room intro inside the navigation overlay: the princess slides in, the task pops up in a box,
// she speaks it with moving lips, and a start button hands the room to the child.
#include <fmt/format.h>

#include "app/globals.h"
#include "kit/overlay_layer.h"
#include "kit/setting_penal.h"
#include "stage/services.h"

using namespace stage;

namespace {

// One room's intro line, with the font size chosen per line: the longest text uses 13, most others
// 16.
struct RoomIntro {
    const char* text;
    float fontSize;
    float voiceLength;  // seconds; the line ends within it
};

// Ordered by room number, starting with room 1. fillRoomTexts counts on seven entries, and the
// table has to grow along with its loop.
constexpr RoomIntro kIntros[] = {
    {"Help the messy little princess get her bed room cleaned up with your expert help!", 16, 4.13f},
    {"You can never start cooking in a dirty kitchen! Tidy up this crazy princess kitchen.", 16, 5.43f},
    {"Can you help the Princess organise her messy room and wardrobe? Wrap and fold, clean.", 16, 5.96f},
    {"There was a big party in the princess castle and you need to clean up! ", 16, 3.63f},
    {"Princess is expecting few guests at her home. Let's help her tidy up the living room before her guests "
     "arrive!",
     15, 6.79f},
    {"Princess's bathroom is very dirty, it's time for her to clean it up. There is a lot of work and she "
     "needs "
     "your help. Can you help her clean it up?",
     13, 9.09f},
    {"It looks like Princess castle is a total mess! Can you help her clean it up?", 16, 4.88f},
};

// The princess waits at x 1500, beyond the 1024 design width, slides to 750 and later leaves
// towards 1300.
constexpr Point kPrincessAway{1500, 305};
constexpr Point kPrincessHere{750, 305};
constexpr Point kPrincessGone{1300, 305};
constexpr Size kTextArea{260, 257};
constexpr Opacity kButtonWaiting = 250;  // the start button before the line has ended
constexpr float kMusicAfterIntro = 0.2f;

// Room 1 maps to entry 0 and room 7 to entry 6; 0, 8 or a negative number gives null.
const RoomIntro* introFor(int room) {
    return room >= 1 && room <= static_cast<int>(std::size(kIntros)) ? &kIntros[room - 1] : nullptr;
}

// Both helpers wait first and then scale, so parts that start together can appear or vanish one
// after another.
Action popIn(Seconds after) { return seq(delay(after), backOut(scaleTo(0.5, 1.0f))); }
Action popOut(Seconds after) { return seq(delay(after), backIn(scaleTo(0.3, 0.0f))); }

}  // namespace

void setting_penal::fillRoomTexts() {
    for (int room = 1; room <= 7; ++room) {
        // No null check is needed, as rooms 1 to 7 all have an entry. Slot 0 keeps its empty text
        // and zero length.
        taskTexts[room] = introFor(room)->text;
        voiceLengths[room] = introFor(room)->voiceLength;
    }
}

void setting_penal::createStartingPop() {
    // Null for a number beyond the table; the label then gets an empty text at size 16.
    const RoomIntro* intro = introFor(whichCleaningLevel);
    // Holds off the back key and the room's other buttons until the last step of ClosePop clears
    // it.
    isExitShow = true;
    isStartPopup = true;
    // At z 10 the popup lies above the navigation buttons, whose z is 4 or less.
    popupLayer = &make<Layer>(10);
    popupBackdrop = &popupLayer->make<Sprite>(0, "TransparentBG.png");
    popupBackdrop->setScale(4.0f);
    // The popup is laid out in plain design units without sx and sy, unlike the buttons beneath
    // it.
    popupBackdrop->setPosition({512, 384});
    popupBox = &popupLayer->make<Sprite>(0, "Popup_Box.png");
    popupBox->setScale(0);
    popupBox->setPosition({313, 342});

    TextStyle style{"Big_Bottom_Typeface_Normal.ttf", intro ? intro->fontSize : 16, kBlack, kTextArea.width};
    // A child of the box, so the text grows and shrinks with it and needs no action of its own.
    taskLabel = &popupBox->make<Label>(0, intro ? intro->text : "", style);
    const Size box = popupBox->contentSize();
    taskLabel->setPosition({box.width / 2, box.height / 2 + 40});

    princess = &popupLayer->make<Sprite>(0, "Pop_Princess.png");
    princess->setPosition(kPrincessAway);
    // Eyes and lips are children of the princess and travel with her when she slides.
    princessEyes = &princess->make<Sprite>(0, "Pop_PrincessEB.png");
    princessEyes->setPosition({171, 434});
    princessEyes->setVisible(false);
    // One blink lasts 1.4 s: the lid picture shows for 0.2 s and stays hidden for the other 1.2 s.
    princessEyes->run(forever(seq(delay(0.2), show(), delay(0.2), hide(), delay(1.0))));
    princessLips = &princess->make<Sprite>(0, "Pop_PrincessLip1.png");
    princessLips->setPosition({169, 381});

    startButton = &popupLayer->make<Sprite>(0, "Popup_Go.png");
    startButton->setScale(0);
    startButton->setPosition({373, 186});
    startButton->setOpacity(kButtonWaiting);
    const Point cloudAt[] = {{588, 354}, {522, 406}};
    for (int i = 1; i <= 2; ++i) {
        popupClouds[i] = &popupLayer->make<Sprite>(0, fmt::format("Popup_Cloud{}.png", i));
        popupClouds[i]->setScale(0);
        popupClouds[i]->setPosition(cloudAt[i - 1]);
    }
    scheduleOnce(&setting_penal::openPop, 0.5);
}

// Timed from this call: the princess arrives at 1.0 s, cloud 1 is open at 1.5 s, cloud 2 at 2.0 s,
// box and button at 2.5 s, when the voice starts. A change to one delay means checking the others.
void setting_penal::openPop() {
    princess->run(backOut(moveTo(1.0, kPrincessHere)));
    popupClouds[1]->run(popIn(1.0));
    popupClouds[2]->run(popIn(1.5));
    popupBox->run(popIn(2.0));
    startButton->run(popIn(2.0));
    scheduleOnce(&setting_penal::lipsingExpression, 2.5);
}

void setting_penal::lipsingExpression() {
    sndPop();
    // Loops until stopExpression ends it and puts the closed-lips picture back.
    princessLips->run(animate({"Pop_PrincessLip2.png", "Pop_PrincessLip3.png"}, 0.3, -1));
}

void setting_penal::sndPop() {
    audio().stopMusic();
    // The voice takes the place of the background music and is played once, not looped.
    audio().playMusic(fmt::format("popVocal{}.mp3", whichCleaningLevel), false);
    // The volume is raised only while sound is on, so a muted game stays muted.
    if (isVolumeOn) audio().setMusicVolume(1.0f);
    // The end of the line is timed, not detected: room 1 waits 4.13 s. A new recording needs its
    // length updated in kIntros.
    scheduleOnce(&setting_penal::stopSndPop, voiceLengths[static_cast<std::size_t>(whichCleaningLevel)]);
}

// Reached from the timer when the line has ended, or from ClosePop when the child starts early;
// both bring the background music back at low volume.
void setting_penal::stopSndPop() {
    audio().stopMusic();
    audio().playMusic("princess_cleaning_bg_music.mp3", true);
    if (isVolumeOn) audio().setMusicVolume(kMusicAfterIntro);
    stopExpression();
    startButton->setOpacity(255);
    // A steady beat between 0.8 and 1.0 that takes 0.8 s and runs until the button is tapped or
    // the popup closes.
    startButton->run(forever(seq(scaleTo(0.4, 0.8f), scaleTo(0.4, 1.0f))));
}

void setting_penal::stopExpression() {
    princessLips->stopAllActions();
    princessLips->setImage("Pop_PrincessLip1.png");
}

bool setting_penal::popupTouch(Point p) {
    // After closing the layer's scale is 0, so touches pass to the room again. Until then the
    // popup keeps them, even those that miss the button.
    if (popupLayer == nullptr || popupLayer->scale() != 1.0f) return false;
    // p is in the overlay's coordinates and the button's box in the popup layer's, so the point
    // goes through world coordinates.
    if (startButton->boundingBox().contains(popupLayer->toNodeSpace(toWorldSpace(p)))) {
        // Ends the beat first; otherwise two actions would set the button's scale at once.
        startButton->stopAllActions();
        startButton->setOpacity(kButtonWaiting);
        audio().playEffect("buttons.mp3");
        startButton->run(kit::buttonPulse(0.1, meanScale * (buttonScale - 0.05f), meanScale * buttonScale));
        scheduleOnce(&setting_penal::ClosePop, 0.2);
    }
    return true;
}

void setting_penal::ClosePop() {
    // A line still to come would stop the music again after the child has left the intro.
    unschedule(&setting_penal::lipsingExpression);
    // If left pending, it would restart the music and set the hidden start button beating again.
    unschedule(&setting_penal::stopSndPop);
    stopExpression();
    stopSndPop();
    // stopSndPop has just started the beat, which would fight the shrinking below.
    startButton->stopAllActions();
    princess->run(seq(delay(0.7), backIn(moveTo(1.0, kPrincessGone)), hide()));
    popupClouds[1]->run(popOut(0.4));
    popupClouds[2]->run(popOut(0.3));
    popupBox->run(popOut(0));
    startButton->run(popOut(0));
    // The layer goes last: box and button are gone at 0.3 s, the clouds by 0.7 s, the princess at
    // 1.7 s. It shrinks from 1.8 s to 2.3 s, and only then do the flags free the room's buttons.
    popupLayer->run(seq(delay(1.8), backIn(scaleTo(0.5, 0.0f)), call([] {
                            isExitShow = false;
                            isStartPopup = false;
                        })));
}

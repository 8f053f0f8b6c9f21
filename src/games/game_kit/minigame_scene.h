#pragma once
// What every mini-game shares: the build order around its board, the first-visit hand and spoken title,
// the touch rules, feedback, moving on from one exercise to the next and the ending. A game adds its
// tables, its board and its rules.
#include <string>
#include <string_view>
#include <vector>

#include "games/game_kit/choice_board.h"
#include "kit/hint.h"
#include "kit/particle.h"
#include "kit/scene_layer.h"
#include "kit/setting_penal.h"
#include "stage/sprite.h"

namespace games {

// Where sprites wait until they are needed: far outside the screen.
inline constexpr stage::Point parkedPosition{-10000, -10000};

// Where the hand's fingertip lies from the centre of what it shows, for the usual pieces; a game
// whose pieces are smaller or wider keeps its own.
inline constexpr stage::Point kHandOffset{40, -40};

struct GameLook {
    std::string_view background;  // "Name_Bg.png"; a notched screen shows "Name_Bg_x.png"
    std::string_view title = {};  // none when empty
    float titleSize = 50;
    stage::Point titleAt{512, 621};
    int titleZ = 0;
    bool titleRisesOnNotch = true;  // 20 points up on a notched screen
};

class MinigameScene : public kit::SceneLayer {
public:
    // The spoken title, "TitleSnd%d.mp3" with the game's number.
    virtual void EntrySound();

protected:
    // The head of every build: kit overlays, background and title.
    void buildHead(const GameLook& look);
    // The tail: notched-screen adjustments, the touch listener, the per-frame hook, input on.
    void buildTail();

    // True once per visit from the pack page: the flag is set, and the caller shows its hand.
    bool takeFirstVisit();
    // The first-visit hand and, after soundDelay, the spoken title; nothing on a later build.
    void firstVisitPress(float delay, stage::Point at, float soundDelay = 0.2f);
    void firstVisitDrag(float delay, stage::Point from, stage::Point to, float soundDelay = 0.2f);
    void hideHand() { hint->HideHandHint(); }

    // Nodes whose steps belong to one exercise: moving on stops them, and those of their children.
    void addToBoard(stage::Node& node) { board.push_back(&node); }
    // From one exercise to the next: late steps of the last one stop, and any drag ends.
    void moveOn();
    // Ends a drag or a stroke in progress; games that drag override it.
    virtual void endDrag() {}

    // Feedback.
    void playSound(std::string_view file);
    void praise(float delay);  // the spoken praise, run on the background
    void smallBurst(stage::Point at, float delay) { particles->showParticle(at, false, delay); }
    void bigBurst(stage::Point at, float delay) { particles->showParticle(at, true, delay); }
    // The ending: the level-complete burst at `burstAt` after `burstDelay` (where the game has one), then
    // the panel. It runs once, however often the board's last step is done again: the board goes on
    // answering touches under the panel as the game's rules say.
    void endGame();
    void endGame(stage::Point burstAt, float burstDelay);

    // The skip button of the games that let the child pass an exercise.
    stage::Sprite& addSkipButton();
    bool skipTapped(stage::Point p);

    // Touches in the layer's space. Began is refused while an overlay owns the input (the ended game's
    // board still hears them); moved and ended come only for a touch whose began was heard.
    virtual void touchBegan(stage::Point p) { (void)p; }
    virtual void touchMoved(stage::Point p) { (void)p; }
    virtual void touchEnded(stage::Point p) { (void)p; }

    // Background-busy lock: a tap is refused while the background still runs a step.
    bool boardBusy() const { return background->runningActions() > 0; }
    void lockBoard(float seconds);
    // A list arrow that is usable, under the point and not locked: it pulses and locks the board.
    bool arrowTapped(stage::Sprite& arrow, stage::Point p, stage::Seconds lock);

    // A tapped choice: it pulses, then a wrong one gets the gentle sound and its cross, a right one
    // the bright sound, its tick, a praise and a small burst. True if it was the right one.
    struct AnswerFeel {
        int right = 1;  // the choice that is right
        float pulse = 0.1f, wrongLock = 0.3f, rightLock = 0.8f, markDelay = 0.2f;
    };
    bool answerChoice(ChoiceBoard& choices, int j, const AnswerFeel& feel);

    stage::Label& addLabel(std::string text, std::string_view font, float size, stage::Point at,
                           stage::Color color = stage::kWhite, int z = 0);

    setting_penal* penal = nullptr;
    Particle* particles = nullptr;
    Hint* hint = nullptr;
    stage::Sprite* background = nullptr;
    stage::Label* title = nullptr;
    stage::Sprite* skipButton = nullptr;

private:
    void onTouchBegan(const Touch& t) final;
    void onTouchMoved(const Touch& t) final;
    void onTouchEnded(const Touch& t) final;

    GameLook look_;
    std::vector<stage::Node*> board;
    bool ended = false;
    bool touchHeard = false;
};

}  // namespace games

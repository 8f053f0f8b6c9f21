/*
 * Runs the shared life of a game scene: buildHead() creates the overlays and background that
 * nearly everything else here uses, the game adds its board, and buildTail() adjusts for the
 * screen and turns input on. Touches are filtered and converted to layer space before they reach
 * the game's handlers. The background doubles as a clock: while it runs a step, boardBusy() is
 * true.
 */
#include "games/game_kit/minigame_scene.h"

#include <fmt/format.h>

#include "app/globals.h"
#include "games/game_kit/scroll_list.h"
#include "kit/overlay_layer.h"
#include "stage/services.h"

using namespace stage;

namespace games {
namespace {

void stopTree(Node& node) {
    node.stopAllActions();
    for (const auto& child : node.children()) stopTree(*child);
}

std::string notchedImage(std::string_view image) {
    std::string out(image);
    // "Shapes_Bg.png" becomes "Shapes_Bg_x.png"; a name without that ending part stays as it is.
    if (const auto at = out.rfind("_Bg.png"); at != std::string::npos) out.replace(at, 7, "_Bg_x.png");
    return out;
}

}  // namespace

void MinigameScene::buildHead(const GameLook& look) {
    // The look holds views, not copies, of its texts, and buildTail() reads the background's name
    // again, so those characters must live until then.
    look_ = look;
    beginBuild();
    penal = &add(setting_penal::create(), 100);
    particles = &add(Particle::create(), 100);
    hint = &add(Hint::create(), 99);
    background = &addSprite(std::string(look.background), {512, 384});
    if (!look.title.empty())
        title = &addLabel(std::string(look.title), "FLORET_SWASH_ACCENT002.TTF", look.titleSize, look.titleAt,
                          kWhite, look.titleZ);
}

void MinigameScene::buildTail() {
    if (isNotchedScreen()) {
        setScale(thisScaleX, thisScaleY);
        background->setImage(notchedImage(look_.background));
        if (title != nullptr && look_.titleRisesOnNotch) title->setPosition(title->position() + Point{0, 20});
    }
    endBuild();
    TouchOn();
}

bool MinigameScene::takeFirstVisit() {
    // whichLevel must already be a valid index into the flags; 0 means not yet visited.
    int& seen = isLevelFirstTime[static_cast<std::size_t>(whichLevel)];
    if (seen != 0) return false;
    seen = 1;
    return true;
}

void MinigameScene::firstVisitPress(float delay, Point at, float soundDelay) {
    if (!takeFirstVisit()) return;
    hint->pressHint(delay, at);
    scheduleOnce(&MinigameScene::EntrySound, soundDelay);
}

void MinigameScene::firstVisitDrag(float delay, Point from, Point to, float soundDelay) {
    if (!takeFirstVisit()) return;
    hint->OneWayHint(delay, from, to);
    scheduleOnce(&MinigameScene::EntrySound, soundDelay);
}

void MinigameScene::EntrySound() { playSound(fmt::format("TitleSnd{}.mp3", whichLevel)); }

void MinigameScene::moveOn() {
    // The list holds plain pointers, so a node added to the board must still exist at every later
    // move. The background's lock runs on unless the game added the background itself.
    for (Node* node : board) stopTree(*node);
    endDrag();
}

void MinigameScene::playSound(std::string_view file) { audio().playEffect(file); }

void MinigameScene::praise(float wait) {
    // Waiting on the background also makes the board busy: praise(0.5) refuses locked taps for
    // half a second.
    background->run(seq(delay(wait), call([this] { particles->appreciationSnd(); })));
}

// An empty delay is the whole lock. Locks overlap rather than add up: 0.3 and 0.8 seconds started
// together free the board after 0.8.
void MinigameScene::lockBoard(float seconds) { background->run(delay(seconds)); }

bool MinigameScene::arrowTapped(Sprite& arrow, Point p, Seconds lock) {
    if (arrow.opacity() != ScrollList::kUsable || !arrow.boundingBox().contains(p) || boardBusy())
        return false;
    hideHand();
    lockBoard(static_cast<float>(lock));
    arrow.run(kit::buttonPulse(0.1, 0.8f, 1.0f));
    return true;
}

void MinigameScene::endGame(Point burstAt, float burstDelay) {
    // Tested before the call below, which sets the flag; a repeated ending therefore gives no
    // second burst.
    if (!ended) bigBurst(burstAt, burstDelay);
    endGame();
}

void MinigameScene::endGame() {
    if (ended) return;
    // Set before endDrag(), which a game may override, so an ending reached again from there
    // returns at once.
    ended = true;
    endDrag();
    penal->Setting_btn_effect_Open();
    penal->level_btn_effect();
}

Sprite& MinigameScene::addSkipButton() {
    skipButton = &addSprite("Setting_Skip.png", {975, 610});
    skipButton->setPosition(skipButton->position() + Point{static_cast<float>(i5_Width), 0});
    return *skipButton;
}

// Unlike arrowTapped(), this neither asks for the lock nor sets it; a game that wants that does it
// itself.
bool MinigameScene::skipTapped(Point p) {
    if (skipButton == nullptr || !skipButton->boundingBox().contains(p)) return false;
    skipButton->run(kit::buttonPulse(0.1, 0.8f, 1.0f));
    return true;
}

Label& MinigameScene::addLabel(std::string text, std::string_view font, float size, Point at, Color color,
                               int z) {
    auto& label =
        make<Label>(z, std::move(text), TextStyle{.font = std::string(font), .size = size, .color = color});
    label.setPosition(at);
    return label;
}

void MinigameScene::onTouchBegan(const Touch& t) {
    touchHeard = !isExitShow;  // the ended game's board too: only the ending itself runs once
    if (touchHeard) touchBegan(toNodeSpace(t.location));
}

void MinigameScene::onTouchMoved(const Touch& t) {
    if (touchHeard) touchMoved(toNodeSpace(t.location));
}

void MinigameScene::onTouchEnded(const Touch& t) {
    if (!touchHeard) return;
    // Cleared before the game's handler runs, so a second end without a new beginning is ignored.
    touchHeard = false;
    touchEnded(toNodeSpace(t.location));
}

}  // namespace games

namespace games {

// Expects a real candidate, from 1 up: a 0 from hit() would reach the null filler. It checks
// neither the lock nor whether the candidate is open, so the caller does that first. With the
// default feel, a right answer locks the board for 0.8 seconds and shows its tick after 0.2.
bool MinigameScene::answerChoice(ChoiceBoard& choices, int j, const AnswerFeel& feel) {
    hideHand();
    stage::Node& choice = choices[j];
    choice.run(stage::seq(stage::scaleTo(feel.pulse, 0.8f), stage::scaleTo(feel.pulse, 1.0f)));
    const bool right = j == feel.right;
    lockBoard(right ? feel.rightLock : feel.wrongLock);
    playSound(right ? "tapRight.mp3" : "tapWrong.mp3");
    if (right) {
        praise(0);
        smallBurst(choice.position(), 0.1f);
    }
    choices.answer(j, right, feel.markDelay);
    return right;
}

}  // namespace games

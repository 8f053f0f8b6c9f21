#pragma once
// Guess the word: a picture, its word's letters jumbled in a row with a dot under each, and a row of
// empty slots. The child draws a line from a letter's dot to the slot where that letter belongs. A
// right line stays and fills the slot; a wrong one turns red and goes. Thirty words, a scene each.
#include <array>
#include <string>

#include "games/game_kit/minigame_scene.h"
#include "games/game_kit/shuffle.h"
#include "games/game_kit/stroke.h"

class MatchWord final : public games::MinigameScene, public kit::Creatable<MatchWord> {
public:
    void redirToSelf();
    void objectVocal();

protected:
    bool init() override;
    void touchBegan(stage::Point p) override;
    void touchMoved(stage::Point p) override;
    void touchEnded(stage::Point p) override;
    void endDrag() override { stroke.cancel(); }

private:
    static constexpr int kLongest = 9;

    int length() const { return static_cast<int>(word.size()); }
    char letter(int k) const { return word[static_cast<std::size_t>(k - 1)]; }
    int freeSlotUnder(stage::Point p) const;
    void drawRight(int slot);
    void drawWrong(int slot);
    void checkWord();

    std::string word;
    int pickedLetter = 0;  // the letter whose line is being drawn, 0 for none
    int filledSlots = 0;
    std::array<stage::Sprite*, kLongest + 1> slotDot{}, letterDot{};
    std::array<stage::Label*, kLongest + 1> answerLetter{}, jumbledLetter{};
    std::array<stage::LineNode*, kLongest + 1> lineNode{};
    std::array<int, kLongest + 1> redLine{};  // which wrong line a letter shows, 0 for none
    int wrongLines = 0;
    games::UniqueRandomFill columnOrder;
    games::Stroke stroke;
};

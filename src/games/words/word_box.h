#pragma once
// The letter board: a picture in a frame, a board of sixteen letter tiles holding its name and extra
// letters, and a row of slots below the picture. The child drags the letters into the row. Twenty-one
// words, a scene each; the skip button passes a word.
#include <array>
#include <string>

#include "games/game_kit/drag_pieces.h"
#include "games/game_kit/minigame_scene.h"
#include "games/game_kit/shuffle.h"
#include "games/words/letter_box.h"

class WordBox final : public games::MinigameScene, public kit::Creatable<WordBox> {
public:
    void redirToSelf();

protected:
    bool init() override;
    void touchBegan(stage::Point p) override;
    void touchMoved(stage::Point p) override;
    void touchEnded(stage::Point p) override;
    void endDrag() override { tiles.drop(); }

private:
    static constexpr int kTiles = 16;
    static constexpr int kLongest = 8;

    int length() const { return static_cast<int>(word.size()); }
    int freeSlotUnder(const stage::Node& tile) const;
    void checkWord();

    std::string word;
    std::array<char, kTiles + 1> tileLetters{};  // tile k shows tileLetters[k]
    std::array<words::LetterBox, kLongest + 1> answerLetter{};
    std::array<words::LetterBox, kTiles + 1> letterTile{};
    games::DragPieces tiles;
    games::UniqueRandomFill cellOrder;
    int filledSlots = 0;
};

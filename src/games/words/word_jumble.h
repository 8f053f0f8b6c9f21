#pragma once
// Word and colour: a picture, the outline of its word with a coloured place for each letter, and
// the word's letters scattered below as coloured pieces. The child drags each piece into the place
// of its own colour. Ten words in a random order, in one scene.
#include <array>

#include "games/game_kit/drag_pieces.h"
#include "games/game_kit/minigame_scene.h"
#include "games/game_kit/shuffle.h"

class WordJumble final : public games::MinigameScene, public kit::Creatable<WordJumble> {
public:
    void genNxtObj();

protected:
    bool init() override;
    void touchBegan(stage::Point p) override;
    void touchMoved(stage::Point p) override;
    void touchEnded(stage::Point p) override;
    void endDrag() override { pieces.drop(); }

private:
    static constexpr int kWords = 10;
    static constexpr int kPieces = 8;  // the longest word, CARRIAGE

    int wordNumber() const { return wordOrder[wordStep]; }
    int length() const;
    void dealWord();
    void checkWord();

    int wordStep = 1;  // place of the current word in wordOrder, 1 to 10
    int filledSlots = 0;
    stage::Sprite* lettersPanel = nullptr;
    stage::Sprite* wordPicture = nullptr;
    stage::Sprite* outlineBox = nullptr;
    std::array<stage::Sprite*, kPieces + 1> letterPiece{};
    std::array<stage::Sprite*, kPieces + 1> slotLetter{};
    games::DragPieces pieces;
    games::UniqueRandomFill wordOrder, placeOrder;
};

#pragma once
// The word search: five numbered objects in a picture, and five numbered rows of letter squares that
// show only each name's first and last letter. Tapping an object makes its row active, and the row's
// missing letters lie as shuffled tiles along the bottom; the child drags each into its square. The
// solve button fills the active row. Five bunches of five words, a scene each.
#include <array>
#include <string>

#include "games/game_kit/drag_pieces.h"
#include "games/game_kit/minigame_scene.h"
#include "games/game_kit/shuffle.h"

class WordSearch final : public games::MinigameScene, public kit::Creatable<WordSearch> {
public:
    void EntrySound() override;  // the tap hint on the first object, then the title
    void setAnsAtBottom();
    void showAnsBox();
    void checkCmpWord();
    void redirToSelf();

protected:
    bool init() override;
    void touchBegan(stage::Point p) override;
    void touchMoved(stage::Point p) override;
    void touchEnded(stage::Point p) override;
    void endDrag() override { tiles.drop(); }

private:
    static constexpr int kRows = 5;
    static constexpr int kLongest = 9;  // BUTTERFLY
    template <class T>
    using Grid = std::array<std::array<T, kLongest + 1>, kRows + 1>;

    int length(int r) const { return static_cast<int>(rowWord[static_cast<std::size_t>(r)].size()); }
    char letter(int r, int i) const {
        return rowWord[static_cast<std::size_t>(r)][static_cast<std::size_t>(i - 1)];
    }
    stage::Sprite& square(int r, int i) const {
        return *letterSquare[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)];
    }
    stage::Label& shown(int r, int i) const {
        return *squareLetter[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)];
    }
    stage::Sprite& tile(int r, int i) const {
        return *tileBox[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)];
    }
    int& filled(int r) { return filledCount[static_cast<std::size_t>(r)]; }
    static int tileIndex(int r, int i) { return (r - 1) * kLongest + i; }
    bool rowFilled(int r) const { return filledCount[static_cast<std::size_t>(r)] == length(r); }

    void solveRow();
    void chooseObject(int p);
    void showHandFor(int r);
    void restAllObjects();
    void pulse(int p);
    void putTileAway(int r, int i);
    void checkBunch();

    int firstWord = 1;
    int currentRow = 1;
    int layoutCalls = 0;
    bool bunchDone = false;
    std::array<std::string, kRows + 1> rowWord{};
    Grid<stage::Sprite*> letterSquare{}, tileBox{};
    Grid<stage::Label*> squareLetter{};
    std::array<stage::Sprite*, kRows + 1> hiddenObject{};
    std::array<float, kRows + 1> hiddenObjectScale{};
    std::array<int, kRows + 1> filledCount{}, wordDone{};
    stage::Sprite* solveButton = nullptr;
    games::DragPieces tiles;  // tile i of row r is piece tileIndex(r, i)
    games::UniqueRandomFill tileOrder;
};

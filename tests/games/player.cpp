#include "player.h"

#include "app/globals.h"
#include "games/words/word_table.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>

namespace play {
namespace {

constexpr stage::Rect kScreen{0, 0, 1024, 768};

bool starts(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The number in a name such as "Level1_Count7.png" after the prefix.
int numberAfter(const std::string& s, const char* prefix) {
    return starts(s, prefix) ? std::atoi(s.c_str() + std::char_traits<char>::length(prefix)) : -1;
}

bool inside(const stage::Rect& r, Point p) { return r.contains(p); }

// Picture to number: each free card onto the picture of its number.
bool mathStep(Player& p) {
    for (const Shown& card : p.onScreen([](const Shown& s) { return starts(s.image, "Level1_Numbers"); })) {
        if (card.opacity != 255) continue;
        const int n = numberAfter(card.image, "Level1_Numbers");
        if (auto picture = p.first("Level1_Count" + std::to_string(n) + ".png")) {
            p.drag(card.center(), picture->center());
            p.wait(0.1f);
            return true;
        }
    }
    p.wait(0.5f);
    return false;
}

// Shapes: the candidate of the asked shape is its first.
bool shapesStep(Player& p) {
    for (const Shown& c :
         p.onScreen([](const Shown& s) { return starts(s.image, "Shapes") && s.image.ends_with("_1.png"); }))
        if (c.opacity == 255) {
            p.tap(c.center());
            p.wait(1.7f);
            return true;
        }
    p.wait(0.5f);
    return false;
}

// Dot to dot: a stroke from the next open dot to the one after it.
bool dotsStep(Player& p) {
    const auto dots = p.onScreen("ConnectDot_Circle.png");
    for (std::size_t i = 0; i + 1 < dots.size(); ++i)
        if (dots[i].opacity == 255) {
            p.drag(dots[i].center(), dots[i + 1].center());
            p.wait(0.05f);
            return true;
        }
    p.wait(1.0f);
    return false;
}

// Differences: a tap on each place not found yet, on the right picture.
bool differenceStep(Player& p) {
    for (const Shown& m : p.all("DifferenceWrong.png"))
        if (!m.visible && inside(kScreen, m.center()) && m.center().x > 512) {
            p.tap(m.center());
            p.wait(0.1f);
            return true;
        }
    p.wait(0.7f);
    return false;
}

// Shadows: the object's own shadow.
bool shadowStep(Player& p) {
    const auto object = p.onScreen([](const Shown& s) { return starts(s.image, "FS_OriginalObj"); });
    if (object.empty()) return p.wait(0.3f), false;
    const int n = numberAfter(object.front().image, "FS_OriginalObj");
    if (auto shadow = p.first("FS_OriginalShadow" + std::to_string(n) + ".png")) {
        p.tap(shadow->center());
        p.wait(1.0f);
        return true;
    }
    return p.wait(0.3f), false;
}

// Counting: count the things in a box, tap the label with that number.
bool countingStep(Player& p) {
    const auto nodes = p.onScreen([](const Shown&) { return true; });
    for (const Shown& box : nodes) {
        if (box.image != "Counting_Box.png") continue;
        int things = 0;
        for (const Shown& t : nodes) things += starts(t.image, "MathSumObj") && inside(box.box, t.center());
        for (const Shown& l : nodes)
            if (l.isLabel && l.opacity == 255 && inside(box.box, l.center()) &&
                l.text == std::to_string(things)) {
                p.tap(l.center());
                p.wait(0.05f);
                return true;
            }
    }
    p.wait(1.6f);
    return false;
}

// The word a picture shows: the number in its name is the word's place in the game's list.
template <std::size_t N>
std::string wordOfPicture(Player& p, const char* prefix, const std::array<std::string_view, N>& list) {
    for (const Shown& s : p.onScreen([prefix](const Shown& s) { return starts(s.image, prefix); })) {
        const int n = numberAfter(s.image, prefix);
        if (n >= 1 && n <= static_cast<int>(N)) return std::string(words::wordAt(list, n));
    }
    return {};
}

std::vector<Shown> byX(std::vector<Shown> v) {
    std::sort(v.begin(), v.end(), [](const Shown& a, const Shown& b) { return a.center().x < b.center().x; });
    return v;
}

// Guess the word: a line from a free letter's dot to the first free slot of that letter.
bool matchWordStep(Player& p) {
    const std::string word = wordOfPicture(p, "View20_Obj", words::kMatchWords);
    const auto slots = byX(p.onScreen("View20_Dot2.png"));
    const auto nodes = p.onScreen([](const Shown&) { return true; });
    for (const Shown& dot : p.onScreen("View20_Dot.png")) {
        if (dot.opacity != 255) continue;
        for (const Shown& l : nodes) {
            if (!l.isLabel || std::abs(l.center().x - dot.center().x) > 12 || l.center().y < dot.center().y)
                continue;
            for (std::size_t i = 0; i < slots.size() && i < word.size(); ++i)
                if (slots[i].opacity == 255 && l.text == std::string(1, word[i])) {
                    p.drag(dot.center(), slots[i].center());
                    p.wait(0.1f);
                    return true;
                }
        }
    }
    p.wait(0.6f);
    return false;
}

// Word and colour: each waiting piece into the place that shows its own picture. A place is drawn
// smaller than its piece and shows nothing until the piece is in.
bool wordJumbleStep(Player& p) {
    const auto pieces = p.onScreen([](const Shown& s) { return starts(s.image, "WJ_Word"); });
    for (const Shown& piece : pieces) {
        if (piece.opacity != 255) continue;
        for (const Shown& place : p.all(piece.image))
            if (place.opacity == 0 && place.box.width > 0 && place.box.width < 0.9f * piece.box.width) {
                p.drag(piece.center(), place.center());
                p.wait(0.4f);
                return true;
            }
    }
    p.wait(0.6f);
    return false;
}

// The letter board: the first free slot's letter, taken from the board.
bool wordBoxStep(Player& p) {
    const std::string word = wordOfPicture(p, "View19_Obj", words::kBoxWords);
    const auto labels = p.onScreen([](const Shown& s) { return s.isLabel && s.text.size() == 1; });
    std::vector<Shown> slots;
    for (const Shown& l : labels)
        if (l.center().y < 120) slots.push_back(l);
    slots = byX(slots);
    for (std::size_t i = 0; i < slots.size() && i < word.size(); ++i) {
        if (slots[i].opacity != 0) continue;
        for (const Shown& tile : labels)
            if (tile.center().y > 150 && tile.center().x < 400 && tile.opacity == 255 &&
                tile.text == std::string(1, word[i])) {
                p.drag(tile.center(), slots[i].center());
                p.wait(0.5f);
                return true;
            }
    }
    p.wait(0.6f);
    return false;
}

// The word search: a tile of the active row into a free square of its letter, or else a tap on the
// first object still to be found.
bool wordSearchStep(Player& p) {
    const auto labels = p.onScreen([](const Shown& s) { return s.isLabel && s.text.size() == 1; });
    for (const Shown& tile : p.onScreen("View23_AnsBox.png")) {
        if (tile.opacity != 255) continue;
        std::string letter;
        for (const Shown& l : labels)
            if (inside(tile.box, l.center())) letter = l.text;
        for (const Shown& square : p.onScreen("Square5.png"))
            for (const Shown& l : labels)
                if (l.opacity == 0 && l.text == letter && inside(square.box, l.center() + Point{3, 10})) {
                    p.drag(tile.center(), square.center());
                    p.wait(0.5f);
                    return true;
                }
    }
    for (const Shown& object : p.onScreen([](const Shown& s) { return starts(s.image, "View23_Obj"); }))
        if (object.opacity == 255) {
            p.tap(object.center());
            p.wait(0.5f);
            return true;
        }
    p.wait(0.6f);
    return false;
}

// The word choice: the tick box beside the word that names the picture.
bool findWordStep(Player& p) {
    const std::string word = wordOfPicture(p, "FindWordObj", words::kChoiceWords);
    for (const Shown& l : p.onScreen([&word](const Shown& s) { return s.isLabel && s.text == word; }))
        for (const Shown& box : p.onScreen("FindWord_Box.png"))
            if (box.opacity == 255 && std::abs(box.center().y - l.center().y) < 20 &&
                box.center().x < l.box.left()) {
                p.tap(box.center());
                p.wait(1.1f);
                return true;
            }
    p.wait(0.6f);
    return false;
}

bool isNumber(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(),
                                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Count and match: count the things of a picture with an open dot, draw from its dot to its number's box.
bool countMatchStep(Player& p) {
    const auto nodes = p.onScreen([](const Shown&) { return true; });
    for (const Shown& dot : nodes) {
        if (dot.image != "View20_Dot.png" || dot.opacity != 255) continue;
        for (const Shown& pic : nodes) {
            if (!starts(pic.image, "MBox_Count") || std::abs(pic.center().x - dot.center().x) > 40) continue;
            const int n = numberAfter(pic.image, "MBox_Count");
            for (const Shown& numeral : nodes)
                if (numeral.isLabel && numeral.text == std::to_string(n) && numeral.center().y < 250)
                    for (const Shown& end : nodes)
                        if (end.image == "View20_Dot2.png" &&
                            std::abs(end.center().x - numeral.center().x) < 20) {
                            p.drag(dot.center(), end.center());
                            p.wait(0.1f);
                            return true;
                        }
        }
    }
    p.wait(0.6f);
    return false;
}

// Equation signs: count both groups of a row with an empty box, drag the sign that compares them.
bool equationStep(Player& p) {
    const auto things = p.onScreen([](const Shown& s) { return starts(s.image, "MathsEqnObj"); });
    std::vector<Shown> boxes;
    for (const Shown& s : p.d.nodes())
        if (starts(s.image, "View13_ManipBtn") && !s.visible && inside(kScreen, s.center()))
            boxes.push_back(s);
    for (const Shown& box : boxes) {
        int left = 0, right = 0;
        for (const Shown& t : things)
            if (std::abs(t.center().y - box.center().y) < 110)
                (t.center().x < box.center().x ? left : right) += 1;
        const int sign = left < right ? 1 : left > right ? 2 : 3;
        if (auto button = p.first("View13_Btn" + std::to_string(sign) + ".png")) {
            p.drag(button->center(), box.center());
            p.wait(0.1f);
            return true;
        }
    }
    p.wait(0.7f);
    return false;
}

// What comes next: for a row with its question mark, the choice beside it that starts the row.
bool nextStep(Player& p) {
    const auto nodes = p.onScreen([](const Shown&) { return true; });
    // The row's first cell stands at its left end, its two choices right of the board.
    const float firstCellEnd = p.d.screenPoint({120, 0}).x, choicesStart = p.d.screenPoint({880, 0}).x;
    const float sameRow = p.d.screenReach({0, 30}).y;
    for (const Shown& mark : nodes) {
        if (mark.image != "View14QuestionMark.png") continue;
        std::string first;
        for (const Shown& cell : nodes)
            if (starts(cell.image, "Level14_Obj") && std::abs(cell.center().y - mark.center().y) < sameRow &&
                cell.center().x < firstCellEnd)
                first = cell.image;
        for (const Shown& choice : nodes)
            if (choice.image == first && choice.center().x > choicesStart &&
                std::abs(choice.center().y - mark.center().y) < sameRow) {
                p.drag(choice.center(), mark.center());
                p.wait(0.1f);
                return true;
            }
    }
    p.wait(0.8f);
    return false;
}

// Sorting sums: work out each sum on the picture, drag the piece with that number onto it.
bool sortStep(Player& p) {
    const auto labels = p.onScreen([](const Shown& s) { return s.isLabel; });
    for (const Shown& sum : labels) {
        const auto plus = sum.text.find('+');
        if (plus == std::string::npos) continue;
        const int value = std::atoi(sum.text.c_str()) + std::atoi(sum.text.c_str() + plus + 1);
        for (const Shown& piece : labels)
            if (piece.text == std::to_string(value) && piece.center().x > 440) {
                p.drag(piece.center(), sum.center());
                p.wait(1.05f);  // the praise after every second piece holds the board a moment
                return true;
            }
    }
    p.wait(0.6f);
    return false;
}

// Missing numbers: the number that belongs in a gap, read from its neighbours, dragged from its tile.
bool missingStep(Player& p) {
    for (const Shown& gap : p.d.nodes()) {
        if (!gap.isLabel || gap.visible || !isNumber(gap.text) || !inside(kScreen, gap.center())) continue;
        if (auto tile = p.first("MathSumNo" + gap.text + ".png")) {
            p.drag(tile->center(), gap.center());
            p.wait(0.2f);
            return true;
        }
    }
    p.wait(0.7f);
    return false;
}

// What comes next, three rows of three: the answer whose picture completes the grid, onto the mark.
bool nextGridStep(Player& p) {
    const auto mark = p.first("View14QuestionMark.png");
    if (!mark) return p.wait(0.4f), false;
    for (const Shown& answer : p.onScreen([](const Shown& s) { return starts(s.image, "View14Ans"); }))
        if (answer.image.ends_with("_1.png") && answer.opacity == 255) {
            p.drag(answer.center(), mark->center());
            p.wait(0.8f);
            return true;
        }
    return p.wait(0.4f), false;
}

}  // namespace

// The sum the two panels show: the things counted left and right, and the sign on the answer panel.
Sum sumShown(const Player& p) {
    Sum sum;
    for (const Shown& s : p.onScreen([](const Shown& s) { return starts(s.image, "MathSumObj"); }))
        if (s.center().y > 380) ++(s.center().x < 540 ? sum.first : sum.second);
    sum.result = p.first("Math_AnsPnl2.png") ? sum.first - sum.second : sum.first + sum.second;
    return sum;
}

// The three boxes of the sum, left to right, shown or not yet: the numbers' places on the answer panel.
std::vector<Shown> sumBoxes(const Player& p) {
    std::vector<Shown> boxes;
    for (const Shown& s : p.d.nodes())
        if (starts(s.image, "MathSumNo") && std::abs(s.center().y - 258) < 6 && boxes.size() < 3)
            boxes.push_back(s);
    return byX(boxes);
}

int numberShown(const Shown& box) { return box.visible ? numberAfter(box.image, "MathSumNo") : -1; }

namespace {

// Sums: the first box that does not show its number yet gets that number's tile.
bool sumStep(Player& p) {
    const Sum sum = sumShown(p);
    const auto boxes = sumBoxes(p);
    const int want[] = {sum.first, sum.second, sum.result};
    for (std::size_t b = 0; b < boxes.size(); ++b) {
        if (numberShown(boxes[b]) == want[b]) continue;
        const auto tile = p.first("MathSumNo" + std::to_string(want[b]) + ".png");
        if (!tile) break;
        p.drag(tile->center(), boxes[b].center());
        p.wait(0.4f);
        return true;
    }
    p.wait(0.5f);
    return false;
}

// Same object and mirror image: the hit areas lie over the board's look-alikes, and choice 1, the
// first of them, is the right one.
Step firstChoiceStep(const char* hitArea) {
    return [hitArea](Player& p) {
        const auto choices = p.onScreen([hitArea](const Shown& s) { return starts(s.image, hitArea); });
        if (choices.empty()) return p.wait(0.3f), false;
        p.tap(choices.front().center());
        p.wait(1.0f);
        return true;
    };
}

// Colour boxes: each waiting toy into the box of its colour (toys 1 to 7 red, 8 to 15 yellow, the
// rest blue).
bool colorBoxStep(Player& p) {
    for (const Shown& toy : p.onScreen([](const Shown& s) { return starts(s.image, "ColorBoxObj"); })) {
        if (toy.opacity != 255) continue;
        const int n = numberAfter(toy.image, "ColorBoxObj");
        const int box = n <= 7 ? 1 : n <= 15 ? 2 : 3;
        if (auto back = p.first("Box" + std::to_string(box) + "_Back.png")) {
            p.drag(toy.center(), back->center());
            p.wait(0.6f);
            return true;
        }
    }
    p.wait(0.5f);
    return false;
}

// Parts: each loose part onto its gap, where the hidden copy of the part marks its place.
bool partsStep(Player& p) {
    for (const Shown& part : p.onScreen([](const Shown& s) {
             return starts(s.image, "View12_Part") && !starts(s.image, "View12_PartFull");
         })) {
        if (part.opacity != 255) continue;
        for (const Shown& copy : p.all(part.image)) {
            if (copy.visible) continue;
            p.drag(part.center(), copy.center());
            p.wait(0.3f);
            return true;
        }
    }
    p.wait(0.6f);
    return false;
}

// Jigsaw: the pieces were cut in the order of the cells, so the k-th piece goes into the k-th box.
bool puzzleStep(Player& p) {
    auto pieces = p.onScreen([](const Shown& s) { return starts(s.image, "target:"); });
    std::sort(pieces.begin(), pieces.end(), [](const Shown& a, const Shown& b) {
        return numberAfter(a.image, "target:") < numberAfter(b.image, "target:");
    });
    const auto boxes = p.all("View21_whitePuzzleBox.png");
    for (std::size_t k = 0; k < pieces.size() && k < boxes.size(); ++k) {
        if (pieces[k].opacity != 255 || pieces[k].center().x < 560) continue;  // placed, or still flying out
        p.drag(pieces[k].center(), boxes[k].center());
        p.wait(0.5f);
        return true;
    }
    p.wait(0.7f);
    return false;
}

// Maze: a finger on the princess, rubbed over to the castle; the maze does not check the walls.
bool mazeStep(Player& p) {
    const auto dots = p.onScreen("dot.png");  // the start of route 1, its goal, the start of route 2
    if (dots.size() < 3) return p.wait(0.5f), false;
    p.drag(dots[0].center(), dots[1].center());
    p.wait(1.5f);
    return true;
}

}  // namespace

void Player::open(const std::string& game) {
    d.open(game);
    collect();
}

void Player::enterFromPackPage(int pack, int game) {
    whichPack = pack;
    d.open("MinigameLevelScreen");
    d.wait(0.2f);
    if (auto icon = first("LS_Level" + std::to_string(game) + ".png")) d.tap(icon->center());
    d.wait(1.1f);  // the icon's half second and the fade
    collect();
}

void Player::collect() {
    auto more = d.takeEvents();
    log_.insert(log_.end(), more.begin(), more.end());
}

std::vector<Shown> Player::onScreen(const std::function<bool(const Shown&)>& pick) const {
    std::vector<Shown> out;
    for (const Shown& s : d.nodes())
        if (s.visible && s.box.width > 0 && s.box.height > 0 && kScreen.contains(s.center()) && pick(s))
            out.push_back(s);
    return out;
}

std::vector<Shown> Player::onScreen(const std::string& image) const {
    return onScreen([&image](const Shown& s) { return s.image == image; });
}

std::optional<Shown> Player::first(const std::string& image) const {
    auto found = onScreen(image);
    if (found.empty()) return std::nullopt;
    return found.front();
}

std::vector<Shown> Player::all(const std::string& image) const {
    std::vector<Shown> out;
    for (const Shown& s : d.nodes())
        if (s.image == image) out.push_back(s);
    return out;
}

bool Player::handShows() const { return !onScreen("HandHint.png").empty(); }

int Player::count(const std::string& kind, const std::string& name) {
    collect();
    return static_cast<int>(std::count_if(
        log_.begin(), log_.end(), [&](const stage::Event& e) { return e.kind == kind && e.name == name; }));
}

int Player::effectsStarting(const std::string& prefix) {
    collect();
    return static_cast<int>(std::count_if(log_.begin(), log_.end(), [&](const stage::Event& e) {
        if (e.kind != "effect") return false;
        if (prefix == "#") return !e.name.empty() && std::isdigit(static_cast<unsigned char>(e.name[0]));
        return e.name.rfind(prefix, 0) == 0;
    }));
}

bool Player::praisedSinceScene() {
    collect();
    static const std::vector<std::string> praises = {"excellent.mp3", "great.mp3",     "fantastic.mp3",
                                                     "very_nice.mp3", "well_done.mp3", "awesome.mp3",
                                                     "correct.mp3"};
    for (auto e = log_.rbegin(); e != log_.rend(); ++e) {
        if (e->kind == "scene") return false;
        if (e->kind == "effect" && std::find(praises.begin(), praises.end(), e->name) != praises.end())
            return true;
    }
    return false;
}

std::string Player::missing() {
    collect();
    std::map<std::string, int> names;
    for (const auto& e : log_)
        if (e.kind == "missing") ++names[e.name];
    std::string out;
    for (const auto& [name, n] : names) out += name + " ";
    return out;
}

const std::vector<Game>& games() {
    static const std::vector<Game> table = {
        {"Mathematics", 1, 1, "TitleSnd1.mp3", "#", mathStep, [](Player& p) { return p.ended(); }},
        {"Shapes", 1, 2, "View2_SndShape", "View2_SndShapeName", shapesStep,
         [](Player& p) { return p.ended(); }},
        {"ConnectDots", 1, 3, "TitleSnd3.mp3", "View3_numberSel.mp3", dotsStep,
         [](Player& p) {
             // The board's picture, not the list's thumb of it.
             const auto big = p.onScreen(
                 [](const Shown& s) { return s.image == "ConnectDot_Obj10.png" && s.box.width > 150; });
             return !big.empty() && big.front().opacity == 255 && p.onScreen("ConnectDot_Circle.png").empty();
         }},
        {"FindDifference", 1, 4, "TitleSnd4.mp3", "View4_TapSnd2.mp3", differenceStep,
         [](Player& p) { return p.ended(); }},
        {"FindShadow", 1, 5, "TitleSnd5.mp3", "tapRight.mp3", shadowStep,
         [](Player& p) { return p.ended(); }},
        {"Counting", 2, 8, "TitleSnd8.mp3", "tapRight.mp3", countingStep,
         [](Player& p) { return p.count("scene", "Counting") >= 3; }},
        {"WordJumble", 2, 9, "TitleSnd9.mp3", "put.mp3", wordJumbleStep, [](Player& p) { return p.ended(); },
         0},
        {"FindWord", 3, 11, "TitleSnd11.mp3", "FindWord_Snd", findWordStep,
         [](Player& p) { return p.ended(); }},
        {"WordBox", 4, 19, "TitleSnd19.mp3", "D.mp3", wordBoxStep, [](Player& p) { return p.ended(); }, 0},
        {"MatchWord", 4, 20, "TitleSnd20.mp3", "B.mp3", matchWordStep, [](Player& p) { return p.ended(); },
         0},
        {"WordSearch", 5, 23, "TitleSnd23.mp3", "A.mp3", wordSearchStep, [](Player& p) { return p.ended(); },
         0, true},
        {"MathsEquation", 3, 13, "TitleSnd13.mp3", "put.mp3", equationStep,
         [](Player& p) { return p.count("scene", "MathsEquation") >= 3; }},
        {"WhatComesNext2", 3, 14, "TitleSnd14.mp3", "put.mp3", nextStep,
         [](Player& p) { return p.count("scene", "WhatComesNext2") >= 2; }},
        {"SortMath", 3, 15, "TitleSnd15.mp3", "#", sortStep,
         [](Player& p) {
             // The tenth picture stands finished, with no piece left to sort.
             return p.first("SortMath_FullImg10.png") && p.onScreen([](const Shown& s) {
                                                              return s.isLabel && s.center().x > 440 &&
                                                                     isNumber(s.text);
                                                          }).empty();
         }},
        {"MissingNumber", 4, 16, "TitleSnd16.mp3", "#", missingStep,
         [](Player& p) {
             return p.effects("magical_sweep_02.mp3") >= 11;
         }},  // ten pictures and the first again
        {"MathematicsBox", 5, 22, "TitleSnd22.mp3", "#", countMatchStep, [](Player& p) { return p.ended(); }},
        {"FindSame", 2, 6, "TitleSnd6.mp3", "tapRight.mp3", firstChoiceStep("FSame_SingleObj"),
         [](Player& p) { return p.ended(); }},
        {"ColorBox", 2, 10, "TitleSnd10.mp3", "put.mp3", colorBoxStep, [](Player& p) { return p.ended(); }},
        {"MatchParts", 3, 12, "TitleSnd12.mp3", "put.mp3", partsStep, [](Player& p) { return p.ended(); }},
        {"FindMirror", 4, 18, "TitleSnd18.mp3", "tapRight.mp3", firstChoiceStep("FindMirror_SingleObj"),
         [](Player& p) { return p.ended(); }},
        {"Puzzle", 5, 21, "TitleSnd21.mp3", "put.mp3", puzzleStep, [](Player& p) { return p.ended(); }},
        // The tenth maze solved: it stays, with no panel.
        {"MazeView", 5, 24, "TitleSnd24.mp3", "", mazeStep,
         [](Player& p) { return p.first("MazeView_Bg10.png") && p.praisedSinceScene(); }, 2, false, false},
        // The two games that no menu opens, entered by name.
        {"WhatComesNext", 0, 0, "TitleSnd1.mp3", "put.mp3", nextGridStep,
         [](Player& p) { return p.ended(); }},
        {"MathsSum", 0, 0, "TitleSnd1.mp3", "put.mp3", sumStep,
         [](Player& p) { return p.count("scene", "MathsSum") >= 3; }},
    };
    return table;
}

}  // namespace play

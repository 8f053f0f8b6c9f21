// A player of the mini-games by touches alone: it finds things by picture name or label text, as a
// child finds them by eye, and does what the hand's fingertip shows.
#pragma once
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver/hand.h"

namespace play {

using driver::Shown;
using stage::Point;

class Player {
public:
    explicit Player(std::uint64_t seed = 1) : d({.seed = seed}) {}
    explicit Player(const driver::Options& options) : d(options) {}

    driver::Driver d;

    void open(const std::string& game);
    // As a child comes to a game: on the pack page, a tap on the game's icon.
    void enterFromPackPage(int pack, int game);
    void wait(float s) { d.wait(s); }
    void tap(Point p) { d.tap(p); }
    void drag(Point a, Point b) { d.drag(a, b); }

    // Shown on the screen now: visible, not scaled away, inside the screen.
    std::vector<Shown> onScreen(const std::function<bool(const Shown&)>& pick) const;
    std::vector<Shown> onScreen(const std::string& image) const;
    std::optional<Shown> first(const std::string& image) const;
    // Every node with this picture, shown or hidden, in drawing order.
    std::vector<Shown> all(const std::string& image) const;

    // Watches the hand for one cycle of its gesture; none if no hand shows.
    std::optional<driver::Gesture> handGesture(float patience = 3.0f) {
        auto g = driver::watchHand(d, patience);
        collect();
        return g;
    }
    bool handShows() const;

    // What was heard or happened since the game opened.
    int count(const std::string& kind, const std::string& name);
    int effects(const std::string& name) { return count("effect", name); }
    int effectsStarting(const std::string& prefix);
    // Forgets what was heard so far.
    void forget() { collect(), log_.clear(); }
    std::string missing();
    // A praise heard since the newest scene came in.
    bool praisedSinceScene();
    bool ended() { return effects("CompleteVocal0.mp3") > 0; }

private:
    void collect();
    std::vector<stage::Event> log_;
};

// One right step of a game by what the screen shows: false when the screen offers none just now.
using Step = std::function<bool(Player&)>;

struct Game {
    const char* name;
    int pack, number;        // where the pack page shows it; 0 for a game opened by name
    const char* titleVoice;  // the spoken title, or the first words of it
    const char* rightSound;  // what a right step sounds like; "#" for a spoken number
    Step step;
    // Finished: the end panel for most games; endless games after three boards; the dot game once
    // its tenth picture is drawn.
    std::function<bool(Player&)> done;
    int praises = 2;        // spoken praises heard at the least on the way
    bool twoHands = false;  // a tap hand first, then a drag hand for the step itself
    bool showsHand = true;  // the maze shows none
};

const std::vector<Game>& games();

// What the sum game shows: the two groups counted, and the result the sign asks for.
struct Sum {
    int first = 0, second = 0, result = 0;
};
Sum sumShown(const Player& p);
// Its three boxes, left to right, shown or still hidden; a hidden box shows no number (-1).
std::vector<Shown> sumBoxes(const Player& p);
int numberShown(const Shown& box);
inline void PrintTo(const Game& game, std::ostream* os) { *os << game.name; }

}  // namespace play

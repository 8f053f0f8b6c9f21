// Every piece of a task popup lies inside the popup's cream panel with a margin, on the 4:3 and the
// notched frame: as the popup opens, after each step the hand shows, once the step has settled, and
// in the moments between, while the step's fixed moves run.
// What is measured is what the picture draws (its pixels), not its box, which may hold a margin.
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bathroom_play.h"
#include "drawingroom_play.h"
#include "driver/pixels.h"
#include "kitchen_play.h"
#include "palace_hall_play.h"
#include "storeroom_play.h"

namespace {

using namespace rooms_test;
using stage::Point;
using stage::Rect;

// The cream panel inside the frame's gold rim, as shares of the frame picture's 652 x 446 box.
constexpr float kRimSide = 20.0f / 652, kRimTop = 20.0f / 446, kRimBottom = 26.0f / 446;
constexpr float kMargin = 6;  // design points between a piece and the rim

// The part of a built picture that is drawn, as shares of its width and height from the bottom left:
// its bounds, and the ends of each row of drawn pixels, among which lie the outermost points of the
// drawing however it is turned.
struct Drawn {
    float left = 1, bottom = 1, right = 0, top = 0;
    std::vector<Point> rowEnds;
};

const Drawn& drawnPart(const std::string& image) {
    static std::map<std::string, Drawn> known;
    if (const auto it = known.find(image); it != known.end()) return it->second;
    const driver::Pixels px(*driver::builtAssets() / image);
    Drawn d;
    const float w = static_cast<float>(px.width()), h = static_cast<float>(px.height());
    for (int y = 0; y < px.height(); ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < px.width(); ++x) {
            if (px.at(x, y)[3] < 20) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        const float top = 1 - static_cast<float>(y) / h, bottom = 1 - static_cast<float>(y + 1) / h;
        const float from = static_cast<float>(first) / w, to = static_cast<float>(last + 1) / w;
        d.left = std::min(d.left, from);
        d.right = std::max(d.right, to);
        d.top = std::max(d.top, top);
        d.bottom = std::min(d.bottom, bottom);
        for (const float v : {bottom, top}) d.rowEnds.insert(d.rowEnds.end(), {{from, v}, {to, v}});
    }
    return known[image] = std::move(d);
}

// Where the drawn part of a picture lies on the screen, through the node's scale and turn (a knob
// turned a quarter, a hammer swinging).
Rect drawnOnScreen(const stage::Node& node, const Drawn& p) {
    const stage::Size size = node.contentSize();
    const std::vector<Point> corners = {{p.left, p.bottom}, {p.right, p.top}};
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Point share : node.rotation() == 0 ? corners : p.rowEnds) {
        const Point at = node.toWorldSpace({share.x * size.width, share.y * size.height});
        x0 = std::min(x0, at.x), x1 = std::max(x1, at.x), y0 = std::min(y0, at.y), y1 = std::max(y1, at.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// A piece carried off the screen (the sofa's tray, once its springs are on it) is drawn nowhere.
bool offScreen(const Rect& box) {
    return box.x >= 1024 || box.x + box.width <= 0 || box.y >= 768 || box.y + box.height <= 0;
}

// A drawn piece of the open popup that keeps less than the margin from the panel's edge.
struct TooNear {
    const stage::Node* node;
    std::string image;
    float margin;  // design points; negative past the rim
};

// The open popup's cream panel on the screen, and its design points across and up on this frame.
struct Panel {
    float left, right, bottom, top, across, up;
    bool holds(const Rect& box) const {
        return box.x < right && box.x + box.width > left && box.y < top && box.y + box.height > bottom;
    }
};

std::optional<Panel> openPanel(const Driver& d) {
    const auto frame = shown(d, "RC_Popup.png");
    if (!frame || frame->node->parent()->scale() != 1) return std::nullopt;
    const Rect& f = frame->box;
    return Panel{f.x + kRimSide * f.width,
                 f.x + f.width - kRimSide * f.width,
                 f.y + kRimBottom * f.height,
                 f.y + f.height - kRimTop * f.height,
                 f.width / 652,
                 f.height / 446};
}

// Every drawn piece of the open popup that comes nearer the panel's edge than the margin.
// `onlyMoving` keeps the pieces that run an action.
std::vector<TooNear> piecesTooNear(const Driver& d, bool onlyMoving = false) {
    const auto panel = openPanel(d);
    if (!panel) return {};
    const auto frame = shown(d, "RC_Popup.png");
    const auto [left, right, bottom, top, across, up] = *panel;
    std::vector<TooNear> out;
    for (const Shown& s : d.nodes()) {
        if (s.isLabel || s.node->parent() != frame->node->parent() || !s.visible || s.opacity == 0 ||
            s.box.width <= 0 || s.image == "TransparentBG.png" || s.image == "RC_Popup.png" ||
            s.image == "RC_Close.png" || offScreen(s.box) || (onlyMoving && s.node->runningActions() == 0))
            continue;
        const Rect drawn = drawnOnScreen(*s.node, drawnPart(s.image));
        const float margin = std::min({(drawn.x - left) / across, (right - (drawn.x + drawn.width)) / across,
                                       (drawn.y - bottom) / up, (top - (drawn.y + drawn.height)) / up});
        if (margin < kMargin) out.push_back({s.node, s.image, margin});
    }
    return out;
}

// "" when every piece keeps the margin, else a line per piece that does not.
std::string piecesOutside(const Driver& d) {
    std::string out;
    for (const TooNear& t : piecesTooNear(d))
        out += fmt::format("  {} is {:.0f} points from the rim\n", t.image, t.margin);
    return out;
}

// Watches the open popup frame by frame while its fixed steps run (a tool walking its path, a piece
// gliding to its place, a bottle pouring) and keeps, per moving piece, the nearest it came to the
// rim. A run of actions that takes a piece wholly off the panel (a tool sliding in from where it
// waits, broken glass slid away, a tray carried off) crosses the rim by design and is not counted.
class StepWatch {
public:
    explicit StepWatch(Driver& d) : d_(d) {
        d.afterEveryFrame([this](Driver& watched) { look(watched); });
    }
    ~StepWatch() { d_.afterEveryFrame({}); }
    StepWatch(const StepWatch&) = delete;
    StepWatch& operator=(const StepWatch&) = delete;

    // "" when no piece came too near, else a line per piece with the nearest it came.
    std::string report() const {
        std::map<std::string, float> nearest;
        for (const Sample& s : samples_) {
            if (offPanelRuns_.contains({s.node, s.run})) continue;
            const auto it = nearest.find(s.image);
            if (it == nearest.end() || s.margin < it->second) nearest[s.image] = s.margin;
        }
        std::string out;
        for (const auto& [image, margin] : nearest)
            out += fmt::format("  {} comes {:.0f} points from the rim\n", image, margin);
        return out;
    }

private:
    struct Sample {
        const stage::Node* node;
        int run;
        std::string image;
        float margin;
    };

    void look(Driver& d) {
        const auto panel = openPanel(d);
        if (!panel) return;
        for (const Shown& s : d.nodes()) {
            const bool moving = s.node->runningActions() > 0;
            auto& [run, wasMoving] = runs_[s.node];
            if (moving && !wasMoving) ++run;
            wasMoving = moving;
            if (moving && s.box.width > 0 && !panel->holds(s.box)) offPanelRuns_.insert({s.node, run});
        }
        if (++frames_ % 3 != 0) return;
        for (const TooNear& t : piecesTooNear(d, true))
            samples_.push_back({t.node, runs_[t.node].first, t.image, t.margin});
    }

    Driver& d_;
    std::map<const stage::Node*, std::pair<int, bool>> runs_;  // the piece's run count, and moving
    std::set<std::pair<const stage::Node*, int>> offPanelRuns_;
    std::vector<Sample> samples_;
    int frames_ = 0;
};

struct Room {
    const char* scene;
    std::vector<const char*> openedBy;  // the broken things to tap; none: the markers
    stage::Size frame;
};

[[maybe_unused]] void PrintTo(const Room& r, std::ostream* os) { *os << r.scene << " " << r.frame.width; }

class PopupFrame : public ::testing::TestWithParam<Room> {};

TEST_P(PopupFrame, EveryPieceStaysInsideTheFrameAsTheHandLeadsThroughEachPopup) {
    const Room& room = GetParam();
    Driver d({.frame = room.frame});
    startRoom(d, room.scene);
    std::vector<Point> taps;
    if (room.openedBy.empty()) {
        for (const Shown& marker : shownAll(d, "RC_Hint.png")) taps.push_back(marker.center() + Point{0, 10});
    } else {
        for (const char* broken : room.openedBy) taps.push_back(shown(d, broken)->center());
    }
    for (std::size_t i = 0; i < taps.size(); ++i) {
        SCOPED_TRACE(fmt::format("{}, the task under ({:.0f}, {:.0f})", room.scene, taps[i].x, taps[i].y));
        d.tap(taps[i]);
        d.wait(1.2f);
        EXPECT_EQ(piecesOutside(d), "") << "as it opens";
        {
            const StepWatch during(d);
            for (int step = 1; step <= 16 && shown(d, "RC_Popup.png"); ++step) {
                const auto g = driver::watchHand(d, 3.5f);
                if (!g) break;
                driver::perform(d, *g);
                d.wait(3.5f);
                EXPECT_EQ(piecesOutside(d), "") << "after the hand's step " << step;
            }
            EXPECT_EQ(during.report(), "") << "during the steps";
        }
        closeOpenPopup(d);
        d.wait(0.5f);
    }
}

constexpr stage::Size k43{1024, 768}, kNotched{2436, 1125};
template <class Param>
std::string frameName(const ::testing::TestParamInfo<Param>& info) {
    return fmt::format("{}_{}", info.param.scene, info.param.frame.width == 1024 ? "4x3" : "Notched");
}
// The living room's sewing popups: the pillow, the big sofa and the armchair.
const std::vector<const char*> kLivingRoomSewn = {kLivingRoomThings[1], kLivingRoomThings[2],
                                                  kLivingRoomThings[3]};
INSTANTIATE_TEST_SUITE_P(
    Rooms, PopupFrame,
    ::testing::Values(Room{"RoomClean", {}, k43}, Room{"RoomClean", {}, kNotched}, Room{"Kitchen", {}, k43},
                      Room{"Kitchen", {}, kNotched}, Room{"StoreRoom", kStoreRoomBroken, k43},
                      Room{"StoreRoom", kStoreRoomBroken, kNotched}, Room{"PalaceHall", {}, k43},
                      Room{"PalaceHall", {}, kNotched}, Room{"DrawingRoom", kLivingRoomSewn, k43},
                      Room{"DrawingRoom", kLivingRoomSewn, kNotched}, Room{"Bathroom", {}, k43},
                      Room{"Bathroom", {}, kNotched}, Room{"PrincessCastle", {}, k43},
                      Room{"PrincessCastle", {}, kNotched}),
    frameName<Room>);

// The whole repair of each room as its play-through does it, the steps that show no hand too (the
// washing machine's drawer and bottle, the castle's hammer): every piece that moves by itself keeps
// to the frame.
struct Repair {
    const char* scene;
    std::function<void(Driver&)> play;
    stage::Size frame;
};

[[maybe_unused]] void PrintTo(const Repair& r, std::ostream* os) { *os << r.scene << " " << r.frame.width; }

class RepairFrame : public ::testing::TestWithParam<Repair> {};

TEST_P(RepairFrame, EveryMovingPieceStaysInsideTheFrameThroughTheWholeRepair) {
    const Repair& room = GetParam();
    Driver d({.frame = room.frame});
    startRoom(d, room.scene);
    {
        const StepWatch during(d);
        room.play(d);
        EXPECT_EQ(during.report(), "");
    }
}

const std::vector<Repair> kRepairs = [] {
    const std::vector<std::pair<const char*, std::function<void(Driver&)>>> rooms = {
        {"RoomClean", [](Driver& d) { repairEverything(d, 9); }},
        {"Kitchen", [](Driver& d) { repairKitchen(d); }},
        {"StoreRoom", [](Driver& d) { repairStoreRoom(d); }},
        {"PalaceHall", [](Driver& d) { repairPalaceHall(d); }},
        {"DrawingRoom", [](Driver& d) { repairLivingRoom(d); }},
        {"Bathroom", [](Driver& d) { repairBathroom(d); }},
        {"PrincessCastle", [](Driver& d) { repairCastle(d); }},
    };
    std::vector<Repair> out;
    for (const auto& [scene, play] : rooms)
        for (const stage::Size frame : {k43, kNotched}) out.push_back({scene, play, frame});
    return out;
}();
INSTANTIATE_TEST_SUITE_P(Rooms, RepairFrame, ::testing::ValuesIn(kRepairs), frameName<Repair>);

}  // namespace

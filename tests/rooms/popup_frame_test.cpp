// Every piece of a task popup lies inside the popup's cream panel with a margin, on the 4:3 and the
// notched frame: as the popup opens and after each step the hand shows, once the step has settled.
// What is measured is what the picture draws (its pixels), not its box, which may hold a margin.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "drawingroom_play.h"
#include "driver/pixels.h"
#include "storeroom_play.h"

namespace {

using namespace rooms_test;
using stage::Point;
using stage::Rect;

// The cream panel inside the frame's gold rim, as shares of the frame picture's 652 x 446 box.
constexpr float kRimSide = 20.0f / 652, kRimTop = 20.0f / 446, kRimBottom = 26.0f / 446;
constexpr float kMargin = 6;  // design points between a piece and the rim

// The part of a built picture that is drawn, as shares of its width and height from the bottom left.
struct Drawn {
    float left = 1, bottom = 1, right = 0, top = 0;
};

Drawn drawnPart(const std::string& image) {
    static std::map<std::string, Drawn> known;
    if (const auto it = known.find(image); it != known.end()) return it->second;
    const driver::Pixels px(*driver::builtAssets() / image);
    Drawn d;
    const float w = static_cast<float>(px.width()), h = static_cast<float>(px.height());
    for (int y = 0; y < px.height(); ++y)
        for (int x = 0; x < px.width(); ++x) {
            if (px.at(x, y)[3] < 20) continue;
            d.left = std::min(d.left, static_cast<float>(x) / w);
            d.right = std::max(d.right, static_cast<float>(x + 1) / w);
            d.top = std::max(d.top, 1 - static_cast<float>(y) / h);
            d.bottom = std::min(d.bottom, 1 - static_cast<float>(y + 1) / h);
        }
    return known[image] = d;
}

// A piece carried off the screen (the sofa's tray, once its springs are on it) is drawn nowhere.
bool offScreen(const Rect& box) {
    return box.x >= 1024 || box.x + box.width <= 0 || box.y >= 768 || box.y + box.height <= 0;
}

// How far each drawn piece of the open popup keeps from the panel's edge; "" when every one keeps the
// margin, else a line per piece that does not.
std::string piecesOutside(const Driver& d) {
    const auto frame = shown(d, "RC_Popup.png");
    if (!frame || frame->node->parent()->scale() != 1) return "";
    const Rect& f = frame->box;
    const float left = f.x + kRimSide * f.width, right = f.x + f.width - kRimSide * f.width;
    const float bottom = f.y + kRimBottom * f.height, top = f.y + f.height - kRimTop * f.height;
    const float across = f.width / 652, up = f.height / 446;  // design points on this frame
    std::string out;
    for (const Shown& s : d.nodes()) {
        if (s.isLabel || s.node->parent() != frame->node->parent() || !s.visible || s.opacity == 0 ||
            s.box.width <= 0 || s.image == "TransparentBG.png" || s.image == "RC_Popup.png" ||
            s.image == "RC_Close.png" || offScreen(s.box))
            continue;
        const Drawn p = drawnPart(s.image);
        const float margin = std::min({(s.box.x + p.left * s.box.width - left) / across,
                                       (right - (s.box.x + p.right * s.box.width)) / across,
                                       (s.box.y + p.bottom * s.box.height - bottom) / up,
                                       (top - (s.box.y + p.top * s.box.height)) / up});
        if (margin < kMargin) out += fmt::format("  {} is {:.0f} points from the rim\n", s.image, margin);
    }
    return out;
}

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
        for (int step = 1; step <= 10 && shown(d, "RC_Popup.png"); ++step) {
            const auto g = driver::watchHand(d, 3.5f);
            if (!g) break;
            driver::perform(d, *g);
            d.wait(3.5f);
            EXPECT_EQ(piecesOutside(d), "") << "after the hand's step " << step;
        }
        closeOpenPopup(d);
        d.wait(0.5f);
    }
}

constexpr stage::Size k43{1024, 768}, kNotched{2436, 1125};
// The living room's sewing popups: the pillow, the big sofa and the armchair.
const std::vector<const char*> kLivingRoomSewn = {kLivingRoomThings[1], kLivingRoomThings[2],
                                                  kLivingRoomThings[3]};
INSTANTIATE_TEST_SUITE_P(Rooms, PopupFrame,
                         ::testing::Values(Room{"RoomClean", {}, k43}, Room{"RoomClean", {}, kNotched},
                                           Room{"Kitchen", {}, k43}, Room{"Kitchen", {}, kNotched},
                                           Room{"StoreRoom", kStoreRoomBroken, k43},
                                           Room{"StoreRoom", kStoreRoomBroken, kNotched},
                                           Room{"DrawingRoom", kLivingRoomSewn, k43},
                                           Room{"DrawingRoom", kLivingRoomSewn, kNotched}),
                         [](const auto& info) {
                             return fmt::format("{}_{}", info.param.scene,
                                                info.param.frame.width == 1024 ? "4x3" : "Notched");
                         });

}  // namespace

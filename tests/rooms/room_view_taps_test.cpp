// Taps in a room with no popup open, where things lie over one another. A mended or hidden thing
// keeps its box, but a tap there passes on to what lies under or over it; a marker on its own thing
// opens it with the thing's tap sound; and one touch still opens one popup.
#include "bathroom_play.h"
#include "kitchen_play.h"
#include "room_play.h"

namespace {

using namespace rooms_test;
using stage::Point;

struct ViewTap {
    const char* room;
    void (*mendFirst)(Driver&);  // the tasks mended before the tap
    Point tap;
    const char* opens;  // a picture that only the popup that must open shows
    bool tapSound;      // the tap lands on a thing that still opens its task
};

[[maybe_unused]] void PrintTo(const ViewTap& t, std::ostream* os) {
    *os << t.room << " at (" << t.tap.x << ", " << t.tap.y << ")";
}

// Opens the task of the marker at `marker` and follows the hand (or what the popup shows) to its end.
void mendTask(Driver& d, Point marker) {
    const int before = markersLeft(d);
    d.tap(marker);
    d.wait(0.6);
    followTheHand(
        d, before, [&d] { return markersLeft(d); }, stepWithoutHand);
    ASSERT_EQ(markersLeft(d), before - 1) << "the task at (" << marker.x << ", " << marker.y << ")";
}

void nothing(Driver&) {}

const ViewTap kTaps[] = {
    // Over a mended thing: the thing under or over it opens.
    {"RoomClean",
     [](Driver& d) {
         mendTask(d, {487, 218});
     },
     {391, 199},
     "RC_Pop8Stitch.png",
     true},
    {"Kitchen",
     [](Driver& d) { repairKitchenTask(d, KitchenTask::Spoons); },
     {107, 530},
     "KV_Popup2Oven.png",
     false},
    {"Kitchen",
     [](Driver& d) { repairKitchenTask(d, KitchenTask::Cupboard); },
     {482, 510},
     "KV_Popup4Pan.png",
     false},
    {"Bathroom",
     [](Driver& d) {
         repairBathroomTask(d);  // the mirror, then the sink
         repairBathroomTask(d);
     },
     {222, 200},
     "Bathroom_PopupPot.png",
     true},
    {"PrincessCastle",
     [](Driver& d) {
         mendTask(d, {572, 260});
     },
     {545, 190},
     "PC_Popup6Door.png",
     false},
    {"DrawingRoom",
     [](Driver& d) {
         mendTask(d, {666, 446});
     },
     {655, 388},
     "DR_BigSofa3.png",
     true},
    // A marker on its own thing: one popup, and the thing's tap sound.
    {"Bathroom", nothing, {277, 276}, "Bathroom_PopupPot.png", true},
    {"DrawingRoom", nothing, {507, 439}, "DR_BigSofa3.png", true},
    // A marker over nothing of its own opens silently.
    {"Bathroom", nothing, {518, 138}, "Bathroom_ShowerParts1.png", false},
};

class RoomViewTap : public ::testing::TestWithParam<ViewTap> {};

TEST_P(RoomViewTap, OpensThePopupOfWhatTheFingerIsOn) {
    const ViewTap& c = GetParam();
    Driver d;
    startRoom(d, c.room);
    c.mendFirst(d);
    ASSERT_FALSE(HasFatalFailure());
    d.takeEvents();
    d.tap(c.tap);
    d.wait(0.7);
    const driver::Journal j{d.takeEvents()};
    EXPECT_TRUE(shown(d, c.opens)) << "no " << c.opens;
    EXPECT_EQ(j.count("effect", "pop_up_open.mp3"), 1);
    EXPECT_EQ(j.count("effect", "tapButton.mp3"), c.tapSound ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomViewTap, ::testing::ValuesIn(kTaps));

}  // namespace

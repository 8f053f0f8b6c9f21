// Every room played to its end on a notched screen, and rough play over every room: seeded random
// taps, drags, re-grabs, closes and reopenings, after which the same player must still finish it.
#include <set>

#include "app/globals.h"
#include "bathroom_play.h"
#include "drawingroom_play.h"
#include "kitchen_play.h"
#include "palace_hall_play.h"
#include "room_play.h"
#include "stage/random.h"
#include "storeroom_play.h"

namespace {

using namespace rooms_test;

struct RoughRoom {
    const char* scene;
    int number;  // its icon on the castle map
    int tasks;
    void (*repair)(Driver&);  // whatever repairs are left
    void (*finish)(Driver&);
    std::vector<std::string> tools;  // the later phase's tools, as drawn
};

[[maybe_unused]] void PrintTo(const RoughRoom& r, std::ostream* os) { *os << r.scene; }

void repairWhatIsMarked(Driver& d) { repairEverything(d, markersLeft(d)); }

// Random touches, most of them on things the child can see, none on the way out (the back button).
void playRoughly(Driver& d, std::uint64_t seed, int actions) {
    const auto back = shown(d, "Setting_Back.png");
    ASSERT_TRUE(back);
    const stage::Rect wayOut = back->box;
    stage::Random chance(seed);
    for (int i = 0; i < actions; ++i) {
        const auto nodes = d.nodes();
        std::vector<stage::Point> targets;
        for (const auto& n : nodes)
            if (driver::onScreen(n) && n.box.width < 600 && !wayOut.contains(n.center()))
                targets.push_back(n.center());
        const auto anywhere = [&] {
            stage::Point p;
            do p = {chance.uniformReal(0, 1024), chance.uniformReal(0, 768)};
            while (wayOut.contains(p));
            return p;
        };
        const auto something = [&] {
            return targets.empty() || chance.uniformInt(0, 4) == 0
                       ? anywhere()
                       : targets[static_cast<std::size_t>(
                             chance.uniformInt(0, static_cast<int>(targets.size()) - 1))];
        };
        switch (chance.uniformInt(0, 5)) {
            case 0:
            case 1:
                d.tap(something());
                break;
            case 2:
                d.drag(something(), something());
                break;
            case 3:  // a re-grab: let go and take it again at once
                d.drag(something(), something());
                d.tap(something());
                break;
            case 4:
                d.tap(kPopupClose);
                break;  // a popup's close button
            default:
                d.wait(chance.uniformReal(0.05f, 1.2f));
                break;
        }
    }
    d.wait(4.0);
}

const RoughRoom kRooms[] = {
    {"RoomClean",
     1,
     9,
     repairWhatIsMarked,
     finishBedroom,
     {"RC_DustTool1.png", "RC_DustTool1_1.png", "RC_DustTool2.png", "RC_DustTool3.png", "RC_DustTool4.png"}},
    {"Kitchen",
     2,
     8,
     repairKitchen,
     finishKitchen,
     {"KV_CleanTool1.png", "KV_CleanTool2.png", "KV_CleanTool3.png"}},
    {"StoreRoom", 3, 5, repairStoreRoom, finishStoreRoom, {"KV_CleanTool3.png"}},
    {"Bathroom", 6, 6, repairBathroom, finishBathroom, {"KV_CleanTool2.png", "KV_CleanTool3.png"}},
    {"PrincessCastle", 7, 8, repairCastle, finishCastle, {"PC_Tool1.png", "PC_Tool2.png", "PC_Broom.png"}},
    {"PalaceHall", 4, 6, repairPalaceHall, finishPalaceHall, {"RC_DustTool3.png", "KV_CleanTool3.png"}},
    {"DrawingRoom", 5, 7, repairLivingRoom, finishLivingRoom, {"DR_Tool1.png", "DR_Tool2.png"}},
};

class RoomRoughPlay : public ::testing::TestWithParam<RoughRoom> {};

TEST_P(RoomRoughPlay, AfterRoughPlayTheRoomCanStillBeFinished) {
    const RoughRoom& room = GetParam();
    for (std::uint64_t seed : driver::roughSeeds({7, 14, 15, 42})) {  // 14 and 15 once left a popup open
        SCOPED_TRACE(testing::Message() << room.scene << " seed " << seed);
        Driver d({.seed = seed});
        driver::Journal j;
        startRoom(d, room.scene);
        playRoughly(d, seed, 120);
        ASSERT_EQ(d.scene(), room.scene);
        room.repair(d);
        room.finish(d);
        d.wait(1.2);
        EXPECT_TRUE(islevecomplete);
        j.take(d);
        EXPECT_EQ(j.missing(), "");
        EXPECT_TRUE(d.loopingEffects().empty()) << d.loopingEffects().front().file << " still loops";
    }
}

// A child taps a tool again as soon as the finger is lifted, and once more as it starts to fade: one
// whose work is done still fades away, one sliding in is caught at its place, and the room still ends
// with no tool left on the screen, half-faded or whole.
TEST_P(RoomRoughPlay, AToolTappedAgainAsItLeavesStillGoes) {
    const RoughRoom& room = GetParam();
    Driver d;
    startRoom(d, room.scene);
    room.repair(d);
    ASSERT_FALSE(HasFatalFailure());
    const auto isTool = [&](const Shown& s) {
        return driver::onScreen(s) &&
               std::find(room.tools.begin(), room.tools.end(), s.image) != room.tools.end();
    };
    std::set<const stage::Node*> caughtFading;
    int liftsSeen = d.lifts();
    int retaps = 0;
    d.afterEveryFrame([&](Driver& child) {
        if (child.touching()) return;
        const bool justLifted = child.lifts() != liftsSeen;
        liftsSeen = child.lifts();
        for (const Shown& s : child.nodes()) {
            if (!isTool(s)) continue;
            const bool fading = s.opacity < 240 && caughtFading.insert(s.node).second;
            if (!fading && !justLifted) continue;
            child.tap(s.center());
            ++retaps;
        }
    });
    room.finish(d);
    d.afterEveryFrame(nullptr);
    d.wait(1.5);
    EXPECT_GT(retaps, 0);
    EXPECT_TRUE(islevecomplete);
    std::vector<std::string> left;
    for (const Shown& s : d.nodes())
        if (isTool(s)) left.push_back(s.image + " at opacity " + std::to_string(s.opacity));
    EXPECT_TRUE(left.empty()) << ::testing::PrintToString(left);
}

class NotchedRoom : public ::testing::TestWithParam<RoughRoom> {};

// The layer is drawn narrower about the middle there, the edge buttons move outward and the rooms
// show their wide backgrounds: every task's marker and hand still lead to the end.
TEST_P(NotchedRoom, PlaysFromItsMapIconToThePanelAndBackToTheMap) {
    const RoughRoom& room = GetParam();
    Driver d({.frame = {2436, 1125}});
    driver::Journal j;
    startFromMap(d, room.number, room.scene);
    room.repair(d);
    ASSERT_FALSE(HasFatalFailure());
    room.finish(d);
    leaveThroughThePanel(d);
    j.take(d);
    EXPECT_EQ(j.missing(), "");
}

const auto kName = [](const auto& info) { return std::string(info.param.scene); };
INSTANTIATE_TEST_SUITE_P(Rooms, NotchedRoom, ::testing::ValuesIn(kRooms), kName);

INSTANTIATE_TEST_SUITE_P(Rooms, RoomRoughPlay, ::testing::ValuesIn(kRooms), kName);

}  // namespace

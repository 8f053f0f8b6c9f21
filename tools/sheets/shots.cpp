// Shots of every scene at one frame size, for contact sheets: its start, each popup or kind of board
// and its end, reached by touches as the play tests reach them. A room also shows its middle: just
// repaired, halfway through its cleaning, and clean before the level-complete panel. Its popups are
// opened by their markers, or by the broken things where the markers take no tap (the store room).
//
//   build/sheet_shots --size 2436x1125 --out build/sheets/shots/2436x1125 [--gtest_filter=Rooms.*]
//
// Each shot is DIR/<scene>-<nn>-<what>.png. A scene that cannot be played to its end fails its test,
// and its shots so far are kept.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../../tests/games/player.h"
#include "../../tests/rooms/bathroom_play.h"
#include "../../tests/rooms/drawingroom_play.h"
#include "../../tests/rooms/kitchen_play.h"
#include "../../tests/rooms/palace_hall_play.h"
#include "../../tests/rooms/room_play.h"
#include "../../tests/rooms/storeroom_play.h"

namespace {

using driver::Driver;
using driver::shown;

stage::Size gFrame{1024, 768};
std::filesystem::path gOut = "shots";

driver::Options options() { return {.seed = 1, .frame = gFrame, .renders = true}; }

// Numbers the shots of one scene in the order they were taken.
class Camera {
public:
    Camera(Driver& d, std::string scene) : d_(d), scene_(std::move(scene)) {}
    void operator()(const std::string& what) { EXPECT_TRUE(d_.shot(next(what))) << d_.error(); }
    // A shot taken earlier, put in its place in the order now.
    void keep(const std::filesystem::path& taken, const std::string& what) {
        EXPECT_FALSE(taken.empty()) << scene_ << ": no shot " << what;
        if (!taken.empty()) std::filesystem::rename(taken, next(what));
    }

private:
    std::filesystem::path next(const std::string& what) {
        char name[256];
        std::snprintf(name, sizeof name, "%s-%02d-%s.png", scene_.c_str(), ++count_, what.c_str());
        return gOut / name;
    }
    Driver& d_;
    std::string scene_;
    int count_ = 0;
};

// Watches a room's later phase as it is played: a frame every few seconds, of which the one halfway
// through is kept as the room during its cleaning, and the room as it stands clean, on the frame
// before the level-complete panel starts to grow (the panel waits 0.5 s after the ending sets
// `islevecomplete`; by 0.45 s the last tool has mostly faded away).
class Film {
public:
    explicit Film(Driver& d) : d_(d), folder_(gOut / ".film") {
        std::filesystem::create_directories(folder_);
        d_.afterEveryFrame([this](Driver&) { watch(); });
    }
    ~Film() {
        d_.afterEveryFrame(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    Film(const Film&) = delete;
    Film& operator=(const Film&) = delete;

    std::filesystem::path halfway() const { return frames_.empty() ? "" : frames_[frames_.size() / 2]; }
    const std::filesystem::path& clean() const { return clean_; }

private:
    static constexpr double kEvery = 2.0, kBeforeThePanel = 0.45;
    void watch() {
        if (!clean_.empty()) return;
        const double now = d_.time();
        if (islevecomplete) {
            if (endedAt_ < 0) endedAt_ = now;
            if (now - endedAt_ >= kBeforeThePanel) take(clean_, "clean");
        } else if (now >= next_) {
            next_ = now + kEvery;
            take(frames_.emplace_back(), "frame" + std::to_string(frames_.size()));
        }
    }
    void take(std::filesystem::path& file, const std::string& name) {
        file = folder_ / (name + ".png");
        EXPECT_TRUE(d_.shot(file)) << d_.error();
    }
    Driver& d_;
    std::filesystem::path folder_;
    std::vector<std::filesystem::path> frames_;
    std::filesystem::path clean_;
    double next_ = 0, endedAt_ = -1;
};

// Scenes that are looked at as they open.
class Menus : public ::testing::TestWithParam<const char*> {};

TEST_P(Menus, Opened) {
    Driver d(options());
    Camera shot(d, GetParam());
    ASSERT_TRUE(d.open(GetParam()));
    d.wait(0.6f);
    shot("open");
    d.wait(5.0f);  // the home screen's buttons are all in by 4.9 s
    shot("settled");
}

INSTANTIATE_TEST_SUITE_P(All, Menus,
                         ::testing::Values("MainScreen", "StartScreen", "LevelScreen", "MinigameLevelScreen",
                                           "LoadingScreen", "SelectPack", "ExitPopoupView", "InHouseAds",
                                           "ViewScale"));

// The home screen as a launch shows it, before any scene is opened by name.
TEST(Menus, Launch) {
    Driver d(options());
    Camera shot(d, "Launch");
    d.wait(0.5f);
    shot("splash");
    d.wait(5.0f);
    shot("home");
}

// Every pack page of the game menu.
TEST(Menus, PackPages) {
    for (int pack = 1; pack <= 5; ++pack) {
        Driver d(options());  // a launch: the globals start afresh, so the pack is chosen after it
        whichPack = pack;
        Camera shot(d, "Pack" + std::to_string(pack));
        ASSERT_TRUE(d.open("MinigameLevelScreen"));
        d.wait(1.5f);
        shot("page");
    }
}

struct Room {
    const char* scene;
    void (*repair)(Driver&);  // every marked task, from the started room
    void (*finish)(Driver&);  // the cleaning and tidying after, to the level-complete panel
    // The broken things whose taps open the popups, in task order, where a marker's tap opens none;
    // otherwise the markers are tapped.
    std::vector<const char*> openedBy = {};
};

[[maybe_unused]] void PrintTo(const Room& r, std::ostream* os) { *os << r.scene; }

class Rooms : public ::testing::TestWithParam<Room> {};

TEST_P(Rooms, IntroEveryPopupAndTheEnd) {
    using namespace rooms_test;
    const Room& room = GetParam();
    {
        Driver d(options());
        Camera shot(d, room.scene);
        ASSERT_TRUE(d.open(room.scene));
        d.wait(3.0f);
        shot("intro");
        const auto go = shown(d, "Popup_Go.png");
        ASSERT_TRUE(go);
        d.tap(go->center());
        d.wait(2.7f);
        shot("room");
        // Each task's popup as it first opens, closed again before the next.
        std::vector<stage::Point> taps;
        if (room.openedBy.empty()) {
            for (const Shown& marker : shownAll(d, "RC_Hint.png"))
                taps.push_back(marker.center() + stage::Point{0, 10});
        } else {
            for (const char* broken : room.openedBy) {
                const auto thing = shown(d, broken);
                ASSERT_TRUE(thing) << room.scene << " shows no " << broken;
                taps.push_back(thing->center());
            }
        }
        for (std::size_t i = 0; i < taps.size(); ++i) {
            d.tap(taps[i]);
            d.wait(1.2f);
            if (!room.openedBy.empty()) {  // a kitchen marker over work done in the room opens none
                EXPECT_TRUE(shown(d, "RC_Popup.png")) << room.scene << ": popup " << i + 1 << " did not open";
            }
            shot("popup" + std::to_string(i + 1));
            closeOpenPopup(d);
            d.wait(0.5f);
        }
    }
    // Played through: the room's middle (repaired, being cleaned, clean) and its end.
    Driver d(options());
    Camera shot(d, std::string(room.scene) + "-play");
    startRoom(d, room.scene);
    room.repair(d);
    d.wait(2.0f);  // the later phase's first tool or markers come in
    shot("repaired");
    {
        Film film(d);
        room.finish(d);
        d.wait(1.5f);
        shot.keep(film.halfway(), "cleaning");
        shot.keep(film.clean(), "clean");
    }
    shot("end");
    EXPECT_TRUE(islevecomplete) << room.scene << " did not come to its end";
}

void repairBedroom(Driver& d) { rooms_test::repairEverything(d, 9); }
void repairStoreRoom(Driver& d) { rooms_test::repairStoreRoom(d); }
void repairBathroom(Driver& d) { rooms_test::repairBathroom(d); }

INSTANTIATE_TEST_SUITE_P(
    All, Rooms,
    ::testing::Values(Room{"RoomClean", repairBedroom, rooms_test::finishBedroom},
                      Room{"Kitchen", rooms_test::repairKitchen, rooms_test::finishKitchen},
                      Room{"StoreRoom", repairStoreRoom, rooms_test::finishStoreRoom,
                           rooms_test::kStoreRoomBroken},
                      Room{"PalaceHall", rooms_test::repairPalaceHall, rooms_test::finishPalaceHall},
                      Room{"DrawingRoom", rooms_test::repairLivingRoom, rooms_test::finishLivingRoom},
                      Room{"Bathroom", repairBathroom, rooms_test::finishBathroom},
                      Room{"PrincessCastle", rooms_test::repairCastle, rooms_test::finishCastle}),
    [](const auto& info) { return std::string(info.param.scene); });

class Games : public ::testing::TestWithParam<play::Game> {};

// The first board with its hand, a board half done, the next two boards, and the end.
TEST_P(Games, StartBoardsAndEnd) {
    const play::Game& game = GetParam();
    play::Player p(options());
    Camera shot(p.d, game.name);
    if (game.pack == 0)  // no menu opens it
        p.open(game.name);
    else
        p.enterFromPackPage(game.pack, game.number);
    ASSERT_EQ(p.d.scene(), game.name);
    p.wait(1.0f);
    shot("start");
    int boards = 1, idle = 0;
    for (int i = 0; i < 900 && !game.done(p) && idle <= 12; ++i) {
        idle = game.step(p) ? 0 : idle + 1;
        if (i == 1) shot("board1-play");
        const int now = p.count("scene", game.name);
        if (now > boards && now <= 3) shot("board" + std::to_string(now));
        boards = now;
    }
    ASSERT_TRUE(game.done(p)) << game.name << " stalled";
    p.wait(1.5f);
    shot("end");
}

INSTANTIATE_TEST_SUITE_P(All, Games, ::testing::ValuesIn(play::games()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--size") {
            int w = 0, h = 0;
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
                std::fprintf(stderr, "--size wants WxH\n");
                return 2;
            }
            gFrame = {static_cast<float>(w), static_cast<float>(h)};
        } else if (arg == "--out") {
            gOut = argv[++i];
        }
    }
    std::filesystem::create_directories(gOut);
    return RUN_ALL_TESTS();
}

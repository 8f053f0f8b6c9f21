// Damaged pictures, sounds, fonts, particle files and preferences, read by the real loaders on the way
// from the home screen into a room: each refused file costs a log line that names it, and the game
// goes on. It draws, takes touches and can be left.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver/play.h"
#include "recording_log.h"
#include "shell/prefs_file.h"
#include "shell/sdl_renderer.h"
#include "stage/random.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

enum class Damage { Empty, FirstBytes, Half, Garbage, GoodStartThenGarbage };

struct DamageCase {
    const char* name;
    Damage damage;
    // Whether the sound and font loaders must refuse it too: a cut-off sound may still play its first
    // part, and a font its tables, and that is no fault.
    bool mediaRefused;
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

Bytes damage(const Bytes& good, Damage how, stage::Random& chance) {
    const auto garbage = [&chance](Bytes b, std::size_t from) {
        for (std::size_t i = from; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(chance.next32());
        return b;
    };
    switch (how) {
        case Damage::Empty:
            return {};
        case Damage::FirstBytes:
            return Bytes(good.begin(),
                         good.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(good.size(), 12)));
        case Damage::Half:
            return Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
        case Damage::Garbage:
            return garbage(good, 0);
        case Damage::GoodStartThenGarbage:
            return garbage(good, std::min<std::size_t>(good.size() / 2, 64));
    }
    return good;
}

Bytes readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Runs the game for some half seconds, drawing a frame after each as a screen would.
void runDrawing(driver::Driver& d, int halfSeconds) {
    for (int i = 0; i < halfSeconds; ++i) {
        d.wait(0.5f);
        ASSERT_TRUE(d.show()) << d.error();
    }
}

void tapShown(driver::Driver& d, const char* image) {
    const auto s = driver::shown(d, image);
    ASSERT_TRUE(s) << image << " is not shown";
    d.tap(s->center());
}

// What the road from the home screen into the bedroom's intro reads after launch: pictures, sounds
// (the second on the music channel), the intro's font and the Play button's burst.
struct DamagedFile {
    const char* name;
    bool media;  // a sound or a font
};
constexpr DamagedFile kFiles[] = {{"RoomClean_Bg.png", false},
                                  {"StartScreen_BG.png", false},
                                  {"magical_sweep_02.mp3", true},
                                  {"popVocal1.mp3", true},
                                  {"Big_Bottom_Typeface_Normal.ttf", true},
                                  {"soundGameSuccess.plist", false}};

// A temporary asset folder: the built one, linked, with the files above damaged; and a damaged
// preferences file beside them.
class DamagedFolder {
public:
    explicit DamagedFolder(Damage how) {
        const auto built = driver::builtAssets();
        if (!built) throw std::runtime_error("no built assets");
        std::string pattern = (fs::temp_directory_path() / "damaged-assets-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        folder = pattern;
        stage::Random chance(5);
        std::set<std::string> damaged;
        for (const DamagedFile& f : kFiles) damaged.insert(f.name);
        for (const auto& entry : fs::directory_iterator(*built)) {
            const std::string name = entry.path().filename().string();
            if (damaged.contains(name))
                writeFile(folder / name, damage(readFile(entry.path()), how, chance));
            else
                fs::create_symlink(entry.path(), folder / name);
        }
        prefs = folder / "prefs";
        const std::string good = "glimmerhaven prefs 1\nbanner_pos_top=true\n";
        writeFile(prefs, damage(Bytes(good.begin(), good.end()), how, chance));
    }
    ~DamagedFolder() { fs::remove_all(folder); }
    DamagedFolder(const DamagedFolder&) = delete;
    DamagedFolder& operator=(const DamagedFolder&) = delete;

    fs::path folder, prefs;
};

class DamagedFiles : public ::testing::TestWithParam<DamageCase> {
protected:
    void SetUp() override { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }

    bool logged(const std::string& name) const {
        for (const std::string& line : errors)
            if (line.find(name) != std::string::npos) return true;
        return false;
    }

    DamagedFolder damaged{GetParam().damage};
    const fs::path& folder = damaged.folder;
    const fs::path& prefs = damaged.prefs;
    std::vector<std::string> errors;
};

TEST_P(DamagedFiles, EachCostsALogLineAndTheGameGoesOn) {
    const DamageCase& c = GetParam();
    driver::Driver d({.assets = folder, .renders = true, .sound = true});
    stage::install(std::make_unique<RecordingLog>(errors));
    stage::install(std::make_unique<shell::PrefsFile>(prefs));
    EXPECT_TRUE(logged(prefs.string())) << "a damaged preferences file is not logged";

    d.wait(5);
    tapShown(d, "MS_Play.png");
    runDrawing(d, 10);
    ASSERT_EQ(d.scene(), "LevelScreen");
    tapShown(d, "LS_Lvl1.png");
    runDrawing(d, 10);
    ASSERT_EQ(d.scene(), "RoomClean");

    // The intro still offers its start button, and the room its way out.
    tapShown(d, "Popup_Go.png");
    runDrawing(d, 6);
    d.back();
    d.wait(5);
    EXPECT_EQ(d.scene(), "LevelScreen");

    for (const DamagedFile& f : kFiles) {
        if (c.mediaRefused || !f.media) {
            EXPECT_TRUE(logged(f.name)) << f.name << " was not logged";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFiles,
    ::testing::Values(DamageCase{"Empty", Damage::Empty, true},
                      DamageCase{"FirstBytes", Damage::FirstBytes, true},
                      DamageCase{"Half", Damage::Half, false}, DamageCase{"Garbage", Damage::Garbage, true},
                      DamageCase{"GoodStartThenGarbage", Damage::GoodStartThenGarbage, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The decoder gives back everything it takes from SDL, whether the picture is good or damaged: a
// picture decoded at every visit of a scene must not cost memory each time.
TEST(PictureDecoder, GoodOrDamagedLeavesNothingAllocated) {
    const auto built = driver::builtAssets();
    ASSERT_TRUE(built);
    const Bytes good = readFile(*built / "MS_Play.png");
    stage::Random chance(3);
    const Bytes cut = damage(good, Damage::Half, chance), garbage = damage(good, Damage::Garbage, chance);
    SDL_FreeSurface(shell::decodePremultiplied(good));  // SDL's first-use allocations come now
    SDL_FreeSurface(shell::decodePremultiplied(cut));
    const int before = SDL_GetNumAllocations();
    for (int i = 0; i < 20; ++i) {
        SDL_Surface* s = shell::decodePremultiplied(good);
        ASSERT_NE(s, nullptr);
        SDL_FreeSurface(s);
        EXPECT_EQ(shell::decodePremultiplied(cut), nullptr);
        EXPECT_EQ(shell::decodePremultiplied(garbage), nullptr);
        EXPECT_EQ(shell::decodePremultiplied({}), nullptr);
    }
    EXPECT_EQ(SDL_GetNumAllocations(), before);
}

// Pictures are decoded off the game thread, and a damaged one leaves SDL's message about it there:
// a second visit over the same damaged pictures costs SDL no more memory than the first left.
TEST(DamagedPictures, DecodingThemOffTheGameThreadLeavesNothingBehind) {
    DamagedFolder damaged(Damage::Half);
    const auto visit = [&damaged] {
        driver::Driver d({.assets = damaged.folder, .renders = true});
        ASSERT_TRUE(d.open("RoomClean"));
        runDrawing(d, 3);
        ASSERT_TRUE(d.open("StartScreen"));
        runDrawing(d, 3);
    };
    visit();
    const int before = SDL_GetNumAllocations();
    visit();
    EXPECT_EQ(SDL_GetNumAllocations(), before);
}

}  // namespace

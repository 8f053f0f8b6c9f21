/*
 * Runs the store of bool settings against real files in a temporary folder, and checks separately
 * how the file's path is chosen. A store reads its file once, when it is constructed; setBool()
 * then changes memory and flush() writes to disk. The fixture installs its recording log before
 * any store exists, because a bad file is reported during construction. The tests prepare the
 * file's bytes, build a store, and compare its values, the text on disk and the number of error
 * lines.
 */
#include "shell/prefs_file.h"

#include "recording_log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they are on disk. A missing file gives the same empty string as
// an empty one, so a test for absence has to use fs::exists().
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before a store opens it.
    std::ofstream(file, std::ios::binary) << text;
}

// Each test gets its own folder. Only the folder itself is made, not the "glimmerhaven" folder in
// it, so a store starts as on a first launch unless the test writes a file.
class PrefsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp() replaces the X's in place, so it needs a writable string, which afterwards
        // holds the folder's real name.
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        file = folder / "glimmerhaven" / "prefs";
        stage::install(std::make_unique<RecordingLog>(errors));
    }
    void TearDown() override {
        stage::install(std::unique_ptr<stage::Log>(std::make_unique<RecordingLog>(discarded)));
        fs::remove_all(folder);
    }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        // Throws if the parent folder does not exist, so call this only after something was
        // written there.
        for (const auto& entry : fs::directory_iterator(file.parent_path()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path folder, file;
    std::vector<std::string> errors, discarded;
};

// The two keys are read with opposite fallbacks, so rectads false or banner_pos_top true can only
// have come from the file. Cases that log an error expect both fallbacks, since one bad line
// discards the whole file.
struct LoadCase {
    const char* name;
    const char* content;  // nullptr: no file at all
    bool rectads;         // read with fallback true
    bool bannerPosTop;    // read with fallback false
    bool logsError;
};

// Names the case in test output, in place of its bytes.
void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

constexpr std::string_view kHeader = "glimmerhaven prefs 1\n";

class PrefsFileLoad : public PrefsFileTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(PrefsFileLoad, ReadsValuesOrFallsBackToDefaults) {
    const LoadCase& c = GetParam();
    // The null check must stay: a string_view cannot be built from a null pointer.
    if (c.content != nullptr) writeText(file, c.content);
    shell::PrefsFile prefs(file);
    EXPECT_EQ(prefs.getBool("rectads", true), c.rectads);
    EXPECT_EQ(prefs.getBool("banner_pos_top", false), c.bannerPosTop);
    EXPECT_EQ(errors.size(), c.logsError ? 1u : 0u);
}

// CutOffLine has a good banner_pos_top=true before the broken line and still expects false, so
// nothing is kept from a damaged file. NoFinalNewline is refused although its value looks whole,
// as a missing line end marks a file cut short. In TwiceTheSameKey the fallback equals the second
// value, so only the error line tells refusal from "the last one wins". In CarriageReturns the
// header line already differs, by its trailing \r.
INSTANTIATE_TEST_SUITE_P(
    Files, PrefsFileLoad,
    ::testing::Values(
        LoadCase{"Missing", nullptr, true, false, false},
        LoadCase{"OnlyHeader", "glimmerhaven prefs 1\n", true, false, false},
        LoadCase{"BothKeys", "glimmerhaven prefs 1\nrectads=false\nbanner_pos_top=true\n", false, true,
                 false},
        LoadCase{"OtherKeysKept", "glimmerhaven prefs 1\nvolume%3Don=true\nrectads=false\n", false, false,
                 false},
        LoadCase{"Empty", "", true, false, true}, LoadCase{"NoHeader", "rectads=false\n", true, false, true},
        LoadCase{"WrongHeader", "glimmerhaven prefs 2\nrectads=false\n", true, false, true},
        LoadCase{"CutOffLine", "glimmerhaven prefs 1\nbanner_pos_top=true\nrectads=fal", true, false, true},
        LoadCase{"NoFinalNewline", "glimmerhaven prefs 1\nbanner_pos_top=true", true, false, true},
        LoadCase{"BadValue", "glimmerhaven prefs 1\nbanner_pos_top=yes\n", true, false, true},
        LoadCase{"NoEquals", "glimmerhaven prefs 1\nbanner_pos_top\n", true, false, true},
        LoadCase{"RawSpaceInKey", "glimmerhaven prefs 1\nbanner pos=true\n", true, false, true},
        LoadCase{"BadEscape", "glimmerhaven prefs 1\nbanner%G1=true\n", true, false, true},
        LoadCase{"CutEscape", "glimmerhaven prefs 1\nbanner%4=true\n", true, false, true},
        LoadCase{"TwiceTheSameKey", "glimmerhaven prefs 1\nrectads=false\nrectads=true\n", true, false, true},
        LoadCase{"CarriageReturns", "glimmerhaven prefs 1\r\nrectads=false\r\n", true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsFileTest, UnreadableOrOversizedFilesGiveDefaultsAndOneErrorLine) {
    fs::create_directories(file);  // a folder where the file should be
    {
        shell::PrefsFile prefs(file);
        EXPECT_FALSE(prefs.getBool("banner_pos_top", false));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
    }
    // This removes the folder only because it is empty.
    fs::remove(file);
    // The long line is 71680 x's and "=true", well formed apart from its length, so size is the
    // reason for refusal. The good line before it is lost as well.
    writeText(file, std::string(kHeader) + "banner_pos_top=true\n" +
                        std::string(std::size_t{70} * 1024, 'x') + "=true\n");
    shell::PrefsFile big(file);
    EXPECT_FALSE(big.getBool("banner_pos_top", false));
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(PrefsFileTest, ValuesSurviveARestartWhateverTheKey) {
    // The keys hold what the format itself uses (an equals sign, a line break, a percent sign),
    // and also an empty key, bytes outside ASCII and a nul. The nul key gives its length of 6, as
    // it would otherwise end at "nul".
    const std::vector<std::pair<std::string, bool>> values = {
        {"rectads", false},      {"banner_pos_top", true},
        {"with=equals", true},   {"two\nlines", false},
        {"100%", true},          {"", true},
        {"Schloß", false},       {std::string("nul\0in", 6), true},
        {"tab\tand space", true}};
    {
        shell::PrefsFile prefs(file);
        for (const auto& [key, value] : values) prefs.setBool(key, value);
        prefs.flush();
    }
    shell::PrefsFile again(file);
    for (const auto& [key, value] : values) {
        // The fallback is the opposite of the stored value, so a key lost on the way fails here.
        EXPECT_EQ(again.getBool(key, !value), value) << key;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(entries(), std::vector<std::string>{"prefs"});  // no temporary file left beside it
}

TEST_F(PrefsFileTest, FlushWritesOnlyWhenAValueChanged) {
    shell::PrefsFile prefs(file);
    prefs.flush();
    EXPECT_FALSE(fs::exists(file)) << "nothing was set, so nothing is written";

    prefs.setBool("rectads", false);
    prefs.flush();
    const std::string written = readText(file);
    EXPECT_EQ(written, std::string(kHeader) + "rectads=false\n");

    // Replace the file behind the store's back: a flush with nothing changed must leave it alone.
    writeText(file, "marker");
    prefs.setBool("rectads", false);  // the same value again, as every scene writes it
    prefs.flush();
    EXPECT_EQ(readText(file), "marker");

    prefs.setBool("rectads", true);
    prefs.setBool("rectads", false);  // changed and changed back still counts as a change
    prefs.flush();
    // The store goes by its own record of changes and does not look at the file, so "marker" is
    // overwritten although the value ends where it began.
    EXPECT_EQ(readText(file), written);

    // The new file replaces the old one whole: a reader that had the old one open still reads it
    // complete, never a file being rewritten under it.
    std::ifstream reader(file, std::ios::binary);
    prefs.setBool("banner_pos_top", true);
    prefs.flush();
    // Lines stand in the order in which the keys were first set, not in alphabetical order.
    EXPECT_EQ(readText(file), std::string(kHeader) + "rectads=false\nbanner_pos_top=true\n");
    std::stringstream old;
    old << reader.rdbuf();
    // The open stream stays on the old file after another takes over its name; a rewrite in place
    // would show here as changed or missing text.
    EXPECT_EQ(old.str(), written);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PrefsFileTest, CorruptFileIsReplacedOnTheNextChange) {
    writeText(file, "garbage");
    shell::PrefsFile prefs(file);
    EXPECT_EQ(errors.size(), 1u);
    prefs.setBool("rectads", false);
    prefs.flush();
    EXPECT_EQ(readText(file), std::string(kHeader) + "rectads=false\n");
}

TEST_F(PrefsFileTest, UnwritableFileKeepsValuesInMemoryAndSaysSoOnce) {
    // A plain file in the folder's place makes creating the path fail even for a user whom
    // permission bits would not stop.
    writeText(folder / "blocker", "a file where a folder should be");
    const fs::path unwritable = folder / "blocker" / "glimmerhaven" / "prefs";
    shell::PrefsFile prefs(unwritable);
    EXPECT_TRUE(errors.empty()) << "a missing file is a first launch, not an error";

    prefs.setBool("rectads", false);
    prefs.flush();
    prefs.setBool("banner_pos_top", true);
    prefs.flush();
    EXPECT_FALSE(prefs.getBool("rectads", true));
    EXPECT_TRUE(prefs.getBool("banner_pos_top", false));
    // Both flushes failed, but only the first one logged.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(unwritable.string()), std::string::npos) << errors[0];
    EXPECT_EQ(readText(folder / "blocker"), "a file where a folder should be");

    // Once the folder can be made, the next flush saves what was kept.
    fs::remove(folder / "blocker");
    // No value is set before this flush: a failed write leaves the changes pending, so they are
    // still written now.
    prefs.flush();
    EXPECT_EQ(readText(unwritable), std::string(kHeader) + "rectads=false\nbanner_pos_top=true\n");
}

// The function takes the two settings as arguments, so the test need not touch the environment. An
// empty or relative first value counts as unset, and with no usable home either the path is empty.
TEST(PrefsPath, FollowsTheDataFolderConvention) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/me", "/home/me", "/data/me/glimmerhaven/prefs"},
        {nullptr, "/home/me", "/home/me/.local/share/glimmerhaven/prefs"},
        {"", "/home/me", "/home/me/.local/share/glimmerhaven/prefs"},
        {"relative/data", "/home/me", "/home/me/.local/share/glimmerhaven/prefs"},
        {"/data/me", nullptr, "/data/me/glimmerhaven/prefs"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shell::prefsPathFor(c.xdgDataHome, c.home), fs::path(c.expected))
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " / " << (c.home ? c.home : "(unset)");
    }
}

TEST_F(PrefsFileTest, NoKnownFolderStillWorksForTheRun) {
    // The braces matter: with parentheses this line would declare a function instead of a store.
    shell::PrefsFile prefs{fs::path()};
    prefs.setBool("rectads", false);
    prefs.flush();
    EXPECT_FALSE(prefs.getBool("rectads", true));
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace

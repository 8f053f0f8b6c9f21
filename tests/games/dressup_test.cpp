// The dress-up scene by touches: every dress, crown and wand of the eight princesses can be put on,
// every second choice is praised, the buttons walk the row of princesses and refuse a second press,
// and the photo holds the dressed princess without the buttons, the hand or the overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "app/globals.h"
#include "driver/pixels.h"
#include "games/pictures/dressup.h"
#include "player.h"
#include "stage/application.h"
#include "stage/services.h"

namespace {

using play::Player;
using play::Shown;
using stage::Point;
using stage::Rect;

bool starts(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }
std::string prefix(int w) { return fmt::format("View25_Char{}_", w); }

bool inside(const Rect& r, Point p) {
    return p.x >= r.left() && p.x <= r.right() && p.y >= r.bottom() && p.y <= r.top();
}

// What the child sees of one princess's scene.
struct Board {
    Shown princess;
    std::vector<Shown> choices;  // every dress, crown and wand lying around her
    std::optional<Shown> wornDress, wornCrown;
    int sticksShown = 0;
};

Board look(Player& p, int w) {
    Board b;
    b.princess = *p.first(fmt::format("View25_Char{}.png", w));
    for (const Shown& s : p.onScreen([w](const Shown& s) { return starts(s.image, prefix(w)); })) {
        const Point c = s.center();
        const bool onHer = inside(b.princess.box, c);
        if (s.image.find("_Stick") != std::string::npos) {
            ++b.sticksShown;
            if (onHer) continue;  // the wand in her hand
        } else if (s.image.find("_Dress") != std::string::npos && std::abs(c.x - b.princess.center().x) < 1 &&
                   std::abs(c.y - b.princess.center().y) < 1) {
            b.wornDress = s;
            continue;
        } else if (s.image.find("_Crown") != std::string::npos && onHer && c.y > b.princess.center().y) {
            b.wornCrown = s;
            continue;
        }
        b.choices.push_back(s);
    }
    return b;
}

// A point of the choice's box that no other choice's box covers: where a child's tap is sure to
// mean this one.
std::optional<Point> ownPoint(const Board& b, const Shown& choice) {
    std::optional<Point> best;
    for (float fy = 0.5f; fy > 0.02f; fy -= 0.06f) {
        for (float fx : {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.08f, 0.92f}) {
            for (float sy : {1.0f, -1.0f}) {
                const Point q{choice.box.x + choice.box.width * fx,
                              choice.box.y + choice.box.height * (0.5f + sy * (0.5f - fy))};
                bool free = true;
                for (const Shown& other : b.choices)
                    if (other.node != choice.node && inside(other.box, q)) free = false;
                if (free) return q;
            }
        }
    }
    return best;
}

int praises(Player& p) {
    int n = 0;
    for (const char* s : {"excellent.mp3", "great.mp3", "fantastic.mp3", "very_nice.mp3", "well_done.mp3",
                          "awesome.mp3", "correct.mp3"})
        n += p.effects(s);
    return n;
}

// Puts on every choice of the princess on show by touches, checking that each lands on her and that
// every second dress or crown of the scene is praised; `chosen` is how many the scene has counted
// so far, or -1 when that is not known (then the praise only has to alternate).
void dressEveryWay(Player& p, int w, int chosen) {
    const Board before = look(p, w);
    ASSERT_FALSE(before.choices.empty()) << w;
    std::optional<bool> praiseNext;
    if (chosen >= 0) praiseNext = chosen % 2 == 1;
    for (const Shown& choice : before.choices) {
        const auto at = ownPoint(before, choice);
        ASSERT_TRUE(at) << choice.image << " has no point of its own";
        p.forget();
        const int heardPraise = praises(p);
        p.tap(*at);
        p.wait(0.1f);
        EXPECT_EQ(p.effects("tap.mp3"), 1) << choice.image;
        const Board after = look(p, w);
        if (choice.image.find("_Stick") != std::string::npos) {
            EXPECT_EQ(after.sticksShown, 2) << "the wand shows in her hand";
            continue;
        }
        const auto& worn =
            choice.image.find("_Dress") != std::string::npos ? after.wornDress : after.wornCrown;
        ASSERT_TRUE(worn) << choice.image;
        EXPECT_EQ(worn->image, choice.image);
        const bool praised = praises(p) > heardPraise;
        if (praiseNext) {
            EXPECT_EQ(praised, *praiseNext) << choice.image;
        }
        praiseNext = !praised;
    }
}

TEST(Dressup, EveryPrincessIsDressedByTouchesAndTheButtonsWalkTheRowAndBack) {
    Player p;
    p.open("Dressup");
    p.wait(0.6f);
    EXPECT_EQ(p.effects("TitleSnd1.mp3"), 1);
    // The hand taps the second dress; doing what its fingertip shows puts that dress on.
    const auto hand = p.handGesture();
    ASSERT_TRUE(hand && !hand->isDrag);
    driver::perform(p.d, *hand);
    p.wait(0.1f);
    ASSERT_TRUE(look(p, 1).wornDress);
    EXPECT_EQ(look(p, 1).wornDress->image, "View25_Char1_Dress2.png");
    EXPECT_FALSE(p.handShows());

    // next is drawn first, the mirrored previous button after it
    const Point next = p.onScreen("LSNextBtn.png").front().center(),
                prev = p.onScreen("LSNextBtn.png").back().center();
    for (int w = 1; w <= Dressup::kPrincesses; ++w) {
        SCOPED_TRACE(w);
        ASSERT_TRUE(p.first(fmt::format("View25_Char{}.png", w)));
        const Board start = look(p, w);
        const bool hasCrowns = std::any_of(start.choices.begin(), start.choices.end(), [](const Shown& c) {
            return c.image.find("_Crown") != std::string::npos;
        });
        EXPECT_EQ(start.wornCrown.has_value(), hasCrowns) << "a crown on her head only when she has crowns";
        EXPECT_LE(start.sticksShown, 1) << "no wand in her hand before it is chosen";
        dressEveryWay(p, w, w == 1 ? 1 : 0);  // the first princess has had the hand's dress
        p.tap(next);
        p.tap(next);  // a second press before the new scene is refused
        p.wait(2);
    }
    EXPECT_EQ(whichDressup, Dressup::kPrincesses) << "the last princess's next button is dimmed";
    for (int w = Dressup::kPrincesses - 1; w >= 1; --w) {
        p.tap(prev);
        p.wait(2);
        EXPECT_TRUE(p.first(fmt::format("View25_Char{}.png", w))) << w;
    }
    p.tap(prev);
    p.wait(2);
    EXPECT_EQ(whichDressup, 1);
    EXPECT_TRUE(p.first("View25_Char1.png"));
    EXPECT_EQ(p.effectsStarting("TitleSnd"), 0) << "a rebuild speaks no title";
    EXPECT_EQ(p.missing(), "");
}

// A crown or the wand that lies inside a dress's box is still chosen: they are tried first.
TEST(DressupFault, ACrownOrTheWandInsideADresssBoxCanBeChosen) {
    struct Case {
        int princess;
        const char* thing;  // what lies in a dress's box
    };
    for (const Case c : {Case{6, "Crown2"}, Case{1, "Stick"}}) {
        Player p;
        whichDressup = c.princess;
        p.open("Dressup");
        p.wait(0.5f);
        const Board b = look(p, c.princess);
        const std::string image = prefix(c.princess) + c.thing + ".png";
        std::optional<Point> shared;
        for (const Shown& thing : b.choices) {
            if (thing.image != image) continue;
            for (const Shown& dress : b.choices) {
                if (dress.image.find("_Dress") == std::string::npos) continue;
                // a point of the thing's box that a dress's box holds too, and no other crown
                for (float fy = 0.05f; fy < 1 && !shared; fy += 0.05f)
                    for (float fx = 0.05f; fx < 1 && !shared; fx += 0.05f) {
                        const Point q{thing.box.x + thing.box.width * fx,
                                      thing.box.y + thing.box.height * fy};
                        bool otherSmall = false;
                        for (const Shown& o : b.choices)
                            if (o.node != thing.node && o.image.find("_Dress") == std::string::npos &&
                                inside(o.box, q))
                                otherSmall = true;
                        if (inside(dress.box, q) && !otherSmall) shared = q;
                    }
            }
        }
        ASSERT_TRUE(shared) << image << " lies in no dress's box";
        const std::string dressBefore = b.wornDress->image;
        p.tap(*shared);
        const Board after = look(p, c.princess);
        EXPECT_EQ(after.wornDress->image, dressBefore) << "no dress taken";
        if (std::string(c.thing) == "Stick")
            EXPECT_EQ(after.sticksShown, 2);
        else
            EXPECT_EQ(after.wornCrown->image, image);
    }
}

TEST(DressupRoughPlay, AfterRandomTouchesEveryPrincessCanStillBeDressed) {
    for (std::uint64_t seed : {3u, 11u, 29u}) {
        Player p(seed);
        whichDressup = 1;
        p.open("Dressup");
        std::uint64_t x = seed * 2654435761u + 1;
        auto rnd = [&x](int n) {
            x = x * 6364136223846793005u + 1442695040888963407u;
            return static_cast<int>((x >> 33) % static_cast<std::uint64_t>(n));
        };
        for (int i = 0; i < 120; ++i) {
            const Point a{static_cast<float>(rnd(1024)), static_cast<float>(rnd(768))};
            switch (rnd(6)) {
                case 0:
                    p.drag(a, {static_cast<float>(rnd(1024)), static_cast<float>(rnd(768))});
                    break;
                case 1:
                    p.wait(0.05f * static_cast<float>(rnd(40)));
                    break;
                default:
                    p.tap(a);
            }
            if (p.d.scene() != "Dressup") {  // the back button: come back as the game is opened
                p.wait(1);
                p.open("Dressup");
            }
        }
        p.wait(2.5f);
        ASSERT_EQ(p.d.scene(), "Dressup");
        ASSERT_GE(whichDressup, 1);
        ASSERT_LE(whichDressup, Dressup::kPrincesses);
        dressEveryWay(p, whichDressup, -1);
        EXPECT_EQ(p.missing(), "");
    }
}

// --- the photo ---------------------------------------------------------------------------------

Dressup& runningDressup() {
    for (const auto& child : stage::director().runningScene()->children())
        if (auto* game = dynamic_cast<Dressup*>(child.get())) return *game;
    throw std::runtime_error("no dress-up scene");
}

struct MessageBoxes {
    std::vector<std::pair<std::string, std::string>> shown;
    MessageBoxes() {
        stage::platform().messageBox = [this](const std::string& m, const std::string& t) {
            shown.emplace_back(m, t);
        };
    }
};

std::vector<stage::Event> hostCalls(driver::Driver& d) {
    std::vector<stage::Event> out;
    for (auto& e : d.takeEvents())
        if (e.kind == "host") out.push_back(e);
    return out;
}

// Drawn by the real renderer and read back from the file: the photo is the screen without the
// buttons, the back button and the hand, and nothing else differs.
TEST(DressupPhoto, TheSavedPictureHoldsThePrincessAndNotTheButtonsHandOrOverlay) {
    driver::Driver d({.renders = true});
    MessageBoxes boxes;
    const std::filesystem::path file = std::filesystem::path(stage::platform().writableFolder) / "Image.png";
    std::filesystem::remove(file);
    ASSERT_TRUE(d.open("Dressup"));
    d.wait(1);  // the hand shows
    const auto hand = d.find("HandHint.png");
    d.takeEvents();

    runningDressup().capturePhotoToSave();
    const auto screen = driver::scratchFile("dressup-screen.png");
    ASSERT_TRUE(d.shot(screen)) << d.error();
    ASSERT_TRUE(std::filesystem::exists(file));
    const driver::Pixels photo(file), shown(screen);
    ASSERT_EQ(photo.width(), 1024);

    std::vector<Rect> hidden;
    for (const auto& n : d.nodes())
        if (n.visible &&
            (n.image == "LSNextBtn.png" || n.image == "Setting_Back.png" || n.image == "HandHint.png"))
            hidden.push_back(n.box);
    ASSERT_EQ(hidden.size(), 3u + (hand && hand->box.x < 1024 ? 1 : 0));
    std::vector<int> differing(hidden.size(), 0);
    int strayDifferences = 0;
    for (int y = 1; y < 767; y += 3)
        for (int x = 1; x < 1023; x += 3) {
            const Point q{static_cast<float>(x), static_cast<float>(y)};
            const auto a = photo.screen(q), b = shown.screen(q);
            int diff = 0;
            for (int c = 0; c < 3; ++c) diff = std::max(diff, std::abs(a[c] - b[c]));
            bool inHidden = false;
            for (std::size_t i = 0; i < hidden.size(); ++i)
                if (inside(hidden[i], q)) {
                    inHidden = true;
                    if (diff > 24) ++differing[i];
                }
            if (!inHidden && diff > 8) ++strayDifferences;
        }
    for (std::size_t i = 0; i < hidden.size(); ++i)
        EXPECT_GT(differing[i], 40) << "thing " << i << " is in the photo";
    EXPECT_EQ(strayDifferences, 0) << "the photo differs from the screen outside the hidden things";
    const auto princess = d.find("View25_Char1.png");
    EXPECT_EQ(photo.screen(princess->center())[3], 255);
    EXPECT_EQ(photo.screen(princess->center()), shown.screen(princess->center()))
        << "she wears her dress in the photo";

    // Written and told: the host hears of it with its bool, and then the child is told.
    const auto calls = hostCalls(d);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "SaveImageAndroidJNI");
    EXPECT_EQ(calls[0].argument, "true");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0],
              (std::pair<std::string, std::string>{"Photo Save", "Image Save Successfully!!"}));
    runningDressup().callSaveToAlbum();
    const auto album = hostCalls(d);
    ASSERT_EQ(album.size(), 1u);
    EXPECT_EQ(album[0].name, "SaveImageAndroidJNI");
    EXPECT_FALSE(album[0].hasArgument);
}

// "Image Save Successfully!!" only when the file was written and the host was told.
class RefusingHost final : public stage::HostBridge {
public:
    bool callStatic(std::string_view, std::string_view, std::string_view) override { return false; }
    bool callStatic(std::string_view, std::string_view, std::string_view, std::string_view) override {
        return false;
    }
    bool callStaticBool(std::string_view, std::string_view, std::string_view, bool) override { return false; }
};

TEST(DressupFault, NoSuccessMessageWhenTheFileIsNotWrittenOrTheHostCannotBeTold) {
    {
        driver::Driver d;  // no renderer: nothing is drawn, so no file is written
        MessageBoxes boxes;
        ASSERT_TRUE(d.open("Dressup"));
        d.wait(0.5f);
        d.takeEvents();
        runningDressup().capturePhotoToSave();
        d.frame();
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_TRUE(hostCalls(d).empty());
        runningDressup().callSaveToAlbum();  // nothing saved, nothing to put in the album
        EXPECT_TRUE(hostCalls(d).empty());
        // A save still pending when the child leaves finds the scene gone and does nothing.
        runningDressup().capturePhotoToSave();
        d.back();
        d.frame();
        EXPECT_EQ(d.scene(), "StartScreen");
        EXPECT_TRUE(boxes.shown.empty());
    }
    {
        driver::Driver d({.renders = true});
        stage::install(std::make_unique<RefusingHost>());
        MessageBoxes boxes;
        ASSERT_TRUE(d.open("Dressup"));
        d.wait(0.5f);
        runningDressup().capturePhotoToSave();
        d.frame();
        EXPECT_TRUE(
            std::filesystem::exists(std::filesystem::path(stage::platform().writableFolder) / "Image.png"));
        EXPECT_TRUE(boxes.shown.empty());
    }
}

}  // namespace

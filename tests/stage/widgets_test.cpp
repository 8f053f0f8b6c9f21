// What modal dialogs stand on: pictures stretched by nine slices, buttons that click where the finger
// is lifted, and a listener that keeps every touch for what lies inside its dialog.
#include <gtest/gtest.h>

#include <map>

#include "stage/button.h"
#include "stage/images.h"
#include "stage/nine_slice.h"
#include "stage/services.h"

using namespace stage;

namespace {

// PNG headers only: the stage reads sizes, never pixels.
class Headers final : public AssetSource {
public:
    std::map<std::string, Size, std::less<>> sizes;
    std::optional<std::vector<std::uint8_t>> read(std::string_view name) const override {
        auto it = sizes.find(name);
        if (it == sizes.end()) return std::nullopt;
        std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A,
                                         0,    0,   0,   13,  'I',  'H',  'D',  'R'};
        for (float v : {it->second.width, it->second.height}) {
            const auto n = static_cast<std::uint32_t>(v);
            for (int shift : {24, 16, 8, 0}) png.push_back(static_cast<std::uint8_t>(n >> shift));
        }
        png.insert(png.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
        return png;
    }
    bool exists(std::string_view name) const override { return sizes.contains(name); }
};

struct Widgets : ::testing::Test {
    void SetUp() override {
        resetDirector();
        forgetImageSizes();
        auto headers = std::make_unique<Headers>();
        headers->sizes = {{"plate.png", {16, 16}}, {"plate_down.png", {16, 16}}, {"plate_off.png", {16, 16}}};
        install(std::move(headers));
        auto scene = std::make_unique<Scene>();
        root = scene.get();
        director().runWithScene(std::move(scene));
    }
    void TearDown() override {
        resetDirector();
        uninstallAll();
        forgetImageSizes();
    }
    void touch(Director::Phase phase, Point p) {
        director().touch(phase, 0, p);
        director().step(1.0f / 60);
    }
    void tap(Point p) { touch(Director::Phase::Began, p), touch(Director::Phase::Ended, p); }
    Button& button(Node& parent, Point at, int* clicks) {
        Button& b = parent.add(std::make_unique<Button>(
            ButtonLook{"plate.png", "plate_down.png", "plate_off.png", {4, 4, 8, 8}, {}}, Size{140, 60},
            "OK"));
        b.setPosition(at);
        b.setOnClick([clicks](Button&) { ++*clicks; });
        return b;
    }
    Scene* root = nullptr;
};

struct Recorder final : InputLayer {
    int began = 0, ended = 0;
    Recorder() { listenToTouches(); }
    void onTouchBegan(const Touch&) override { ++began; }
    void onTouchEnded(const Touch&) override { ++ended; }
};

TEST_F(Widgets, ANineSliceKeepsItsCornersAndStretchesItsMiddle) {
    NineSlice& plate = root->make<NineSlice>(0, "plate.png", Rect{4, 4, 8, 8}, Size{200, 100});
    plate.setAnchor({0, 0});
    plate.setPosition({10, 20});
    DrawList list;
    director().drawFrame(list);
    ASSERT_EQ(list.items().size(), 9u);
    // Bottom left corner: 4 x 4 points over the picture's first quarter; top right likewise.
    const auto& v = list.vertices();
    const Vertex& bl = v[list.items()[0].first];
    const Vertex& blTop = v[list.items()[0].first + 2];
    EXPECT_FLOAT_EQ(bl.x, 10);
    EXPECT_FLOAT_EQ(bl.y, 20);
    EXPECT_FLOAT_EQ(blTop.x, 14);
    EXPECT_FLOAT_EQ(blTop.y, 24);
    EXPECT_FLOAT_EQ(blTop.u, 0.25f);
    EXPECT_FLOAT_EQ(blTop.v, 0.75f);
    const Vertex& trTop = v[list.items()[8].first + 2];
    const Vertex& trStart = v[list.items()[8].first];
    EXPECT_FLOAT_EQ(trTop.x, 210);
    EXPECT_FLOAT_EQ(trTop.y, 120);
    EXPECT_FLOAT_EQ(trStart.x, 206);
    EXPECT_FLOAT_EQ(trStart.y, 116);
    EXPECT_FLOAT_EQ(trStart.u, 0.75f);
    EXPECT_FLOAT_EQ(trStart.v, 0.25f);
    // Smaller than its two rims, it shrinks the rims and draws no middle.
    plate.setContentSize({6, 6});
    director().drawFrame(list);
    EXPECT_EQ(list.items().size(), 4u);
}

TEST_F(Widgets, AButtonClicksWhenTheFingerIsLiftedOnIt) {
    int clicks = 0;
    Button& b = button(*root, {300, 300}, &clicks);
    tap({300, 300});
    EXPECT_EQ(clicks, 1);
    // Pressed while held, the pressed picture; dragged off and lifted, no click.
    touch(Director::Phase::Began, {250, 300});
    EXPECT_EQ(b.face().image(), "plate_down.png");
    touch(Director::Phase::Moved, {500, 500});
    EXPECT_EQ(b.face().image(), "plate.png");
    touch(Director::Phase::Ended, {500, 500});
    EXPECT_EQ(clicks, 1);
    // Down outside, up on it: no click either. Disabled: nothing.
    touch(Director::Phase::Began, {600, 600});
    touch(Director::Phase::Ended, {300, 300});
    b.setEnabled(false);
    tap({300, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b.face().image(), "plate_off.png");
}

TEST_F(Widgets, ASwallowingListenerKeepsTouchesForWhatLiesInsideItsScope) {
    Recorder& below = root->make<Recorder>(0);
    Node& dialog = root->make<Node>(10);
    int clicks = 0;
    button(dialog, {300, 300}, &clicks);
    dialog.make<TouchSwallower>(0, dialog);
    tap({300, 300});
    tap({10, 10});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(below.began + below.ended, 0);

    // Closed in the middle of a touch, the rest of that touch reaches no one; the next one is free.
    touch(Director::Phase::Began, {10, 10});
    dialog.removeFromParent();
    director().step(1.0f / 60);
    touch(Director::Phase::Ended, {10, 10});
    EXPECT_EQ(below.ended, 0);
    tap({10, 10});
    EXPECT_EQ(below.began, 1);
    EXPECT_EQ(below.ended, 1);
}

}  // namespace

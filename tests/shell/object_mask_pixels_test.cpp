// The colouring mask through the real renderer: the snapshot shows its object outside the mask's shape
// and nothing inside it, a soft edge only darkens, a second pass changes nothing, and a mask set up
// without its object or its mask says so and draws nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver/pixels.h"
#include "games/pictures/object_mask.h"
#include "stage/services.h"
#include "stage/sprite.h"

namespace {

using stage::Point;

struct Lines final : stage::Log {
    std::vector<std::string>* heard;
    explicit Lines(std::vector<std::string>& out) : heard(&out) {}
    void debug(std::string_view, std::string_view line) override { heard->emplace_back(line); }
    void error(std::string_view line) override { heard->emplace_back(line); }
};

// A scene holding only the mask; the object and the mask sprite stand outside the tree, as brushes.
struct MaskStage {
    driver::Driver d{{.renders = true}};
    std::unique_ptr<stage::Sprite> object = std::make_unique<stage::Sprite>("ColoringPage_Bg.png");
    std::unique_ptr<stage::Sprite> shape = std::make_unique<stage::Sprite>("dot.png");  // 72 across
    games::ObjectMask* mask = nullptr;

    MaskStage(bool withObject, bool withMask) {
        object->setPosition({512, 384});
        shape->setPosition({300, 300});
        auto scene = std::make_unique<stage::Scene>();
        mask = &scene->add(games::ObjectMask::createMaskForObject(withObject ? object.get() : nullptr,
                                                                  withMask ? shape.get() : nullptr));
        stage::director().replaceScene([&scene] { return std::move(scene); }, stage::Transition::None);
        d.frame();
    }
    std::filesystem::path shot(const char* name) {
        auto file = driver::scratchFile(name);
        d.frame();
        EXPECT_TRUE(d.shot(file)) << d.error();
        return file;
    }
};

TEST(ObjectMaskPixels, TheObjectShowsOutsideTheMaskAndNothingInsideItAndASecondPassChangesNothing) {
    MaskStage s(true, true);
    const driver::Pixels empty(s.shot("glimmerhaven-mask-empty.png"));
    s.mask->mask();
    const driver::Pixels once(s.shot("glimmerhaven-mask-once.png"));
    s.mask->maskWithoutClear();
    const driver::Pixels twice(s.shot("glimmerhaven-mask-twice.png"));
    const driver::Pixels object(*driver::builtAssets() / "ColoringPage_Bg.png");

    const Point inside{300, 300}, outside{600, 500}, farOut{900, 100};
    EXPECT_EQ(driver::colourDistance(once.screen(inside), empty.screen(inside)), 0)
        << "the hole shows what lies below";
    EXPECT_LE(driver::colourDistance(once.screen(outside), object.screen(outside)), 3);
    EXPECT_LE(driver::colourDistance(once.screen(farOut), object.screen(farOut)), 3);
    EXPECT_GT(driver::colourDistance(once.screen(outside), empty.screen(outside)), 40)
        << "nothing of the object was drawn";
    // Across the disc's soft edge every channel lies between what is below and the object's own.
    for (float x = 320; x <= 350; x += 1) {
        const Point p{x, 300};
        for (int c = 0; c < 3; ++c)
            EXPECT_LE(once.screen(p)[c], std::max(object.screen(p)[c], empty.screen(p)[c]) + 2) << x;
    }
    for (const Point p : {inside, outside, farOut, Point{336, 300}, Point{334, 310}})
        EXPECT_LE(driver::colourDistance(twice.screen(p), once.screen(p)), 1) << p.x << "," << p.y;

    // The mask as its own object only cuts again; a cleared pass then starts from a clear snapshot.
    s.mask->setObject(s.shape.get());
    s.mask->maskWithoutClear();
    const driver::Pixels recut(s.shot("glimmerhaven-mask-recut.png"));
    EXPECT_LE(driver::colourDistance(recut.screen(outside), once.screen(outside)), 1);
    EXPECT_EQ(driver::colourDistance(recut.screen(inside), empty.screen(inside)), 0);
}

TEST(ObjectMaskPixels, AMaskWithoutItsObjectOrItsMaskSaysSoAndDrawsNothing) {
    struct Case {
        bool object, mask;
        const char* line;
    };
    for (const Case c :
         {Case{false, true, "Invalid sprite for object"}, Case{true, false, "Invalid sprite for mask"}}) {
        std::vector<std::string> heard;
        MaskStage s(true, true);  // the driver first, so the log below is the one in force
        stage::install(std::make_unique<Lines>(heard));
        auto incomplete = games::ObjectMask::createMaskForObject(c.object ? s.object.get() : nullptr,
                                                                 c.mask ? s.shape.get() : nullptr);
        EXPECT_NE(std::find(heard.begin(), heard.end(), c.line), heard.end()) << c.line;
        games::ObjectMask& shown = stage::director().runningScene()->add(std::move(incomplete));
        const driver::Pixels before(s.shot("glimmerhaven-mask-missing-before.png"));
        shown.mask();
        shown.maskWithClear(1, 0, 0, 1);
        shown.reDrawMask();
        // Even once both are given, the mask that was set up without them stays empty.
        shown.setObject(s.object.get());
        shown.setMask(s.shape.get());
        shown.mask();
        const driver::Pixels after(s.shot("glimmerhaven-mask-missing-after.png"));
        for (const Point p : {Point{300, 300}, Point{600, 500}, Point{900, 100}})
            EXPECT_EQ(driver::colourDistance(after.screen(p), before.screen(p)), 0) << c.line;
    }
}

}  // namespace

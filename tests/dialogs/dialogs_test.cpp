// The message box's layout on the real font, its buttons by touch, and the JSON reader's failures.
#include <gtest/gtest.h>

#include "dialogs/alert_dialog_builder.h"
#include "dialogs/json_parser.h"
#include "driver/driver.h"
#include "stage/nine_slice.h"
#include "stage/services.h"

namespace {

// Collects debug and error lines alike in the test's own vector, without the tag. The vector is
// not owned and must outlive this log.
struct Lines final : stage::Log {
    std::vector<std::string>* out;
    explicit Lines(std::vector<std::string>* o) : out(o) {}
    void debug(std::string_view, std::string_view line) override { out->emplace_back(line); }
    void error(std::string_view line) override { out->emplace_back(line); }
};

// Looks at direct children only and returns the first match. A missing panel throws, so the test
// fails here and the callers need no null check.
const stage::NineSlice& panelOf(const common::Dialog& dialog) {
    for (const auto& child : dialog.children())
        if (auto* p = dynamic_cast<const stage::NineSlice*>(child.get())) return *p;
    throw std::runtime_error("no panel");
}

// Searches depth first, the node itself included, and returns the first label with exactly this
// text, or null. The static_cast rests on isLabel, which Label's constructor turns on.
const stage::Label* labelIn(const stage::Node& n, const std::string& text) {
    if (n.isLabel() && n.shows() == text) return static_cast<const stage::Label*>(&n);
    for (const auto& c : n.children())
        if (auto* l = labelIn(*c, text)) return l;
    return nullptr;
}

TEST(AlertDialog, PanelSizesFollowTheTextAndTheTitleGapCountsTwice) {
    driver::Driver d;
    const std::string longText(120, 'w');
    struct Case {
        std::string title, message;
        float width;  // 0: wrapped at the widest
    };
    for (const Case& c : {Case{"", "Hi", 390}, Case{"Hello", "Hi", 390}, Case{"", longText, 490}}) {
        auto b = common::AlertDialogBuilder::create();
        b->setTitle(c.title);
        b->setMessage(c.message);
        auto dialog = b->build();
        const auto& panel = panelOf(*dialog);
        const stage::Label* msg = labelIn(panel, c.message);
        ASSERT_NE(msg, nullptr);
        // An empty title is not searched for, since labelIn would accept any label whose text is
        // empty.
        const stage::Label* title = c.title.empty() ? nullptr : labelIn(panel, c.title);
        const float titleHeight = title ? title->contentSize().height : 0;
        EXPECT_FLOAT_EQ(panel.contentSize().width, c.width) << c.message;
        // Without a title the last two terms are 0, leaving 55 plus the message's height. With
        // one, its height and another 50 are added.
        EXPECT_FLOAT_EQ(panel.contentSize().height,
                        55 + msg->contentSize().height + titleHeight + (title ? 50 : 0));
        // The long text must wrap at 450; the half point allows for rounding in the measured
        // width.
        EXPECT_LE(msg->contentSize().width, 450.5f);
        // The panel sits at the middle of a 1024 by 768 canvas.
        EXPECT_FLOAT_EQ(panel.position().x, 512);
        EXPECT_FLOAT_EQ(panel.position().y, 384);
    }
}

TEST(AlertDialog, AButtonWithoutCallBackClosesOneWithACallBackLeavesItOpen) {
    driver::Driver d;
    d.open("ViewScale");
    auto* scene = stage::director().runningScene();
    int yes = 0;
    auto b = common::AlertDialogBuilder::create();
    b->setMessage("Go on?");
    b->setPositiveButton("Yes", [&yes](common::Dialog&) { ++yes; });
    b->setNegativeButton("No", nullptr);
    auto& dialog = common::Dialog::open(b->build(), *scene);
    const auto yesLabel = d.find("Yes"), noLabel = d.find("No");
    ASSERT_TRUE(yesLabel && noLabel);
    EXPECT_LT(noLabel->center().x, yesLabel->center().x);  // the negative one on the left
    // The centres lie 205 points apart, give or take one.
    EXPECT_NEAR(yesLabel->center().x - noLabel->center().x, 65 + 140, 1);
    // Yes has to be tapped first, because No closes the box and takes both buttons with it.
    d.tap(yesLabel->center());
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(dialog.parent(), scene);
    d.tap(noLabel->center());
    d.wait(0.1);
    // Asks for the text on screen rather than using dialog, whose object may be gone once the box
    // has closed.
    EXPECT_FALSE(d.find("Go on?"));
}

TEST(JsonReader, FailuresGiveNullAndOneLine) {
    std::vector<std::string> lines;  // outlives the driver, which may still log as it ends
    driver::Driver d;
    stage::install(std::make_unique<Lines>(&lines));
    // A good parse comes first and must log nothing, so the lines counted below come from the four
    // failures alone, in the order of the calls.
    EXPECT_EQ(common::JsonParser::parseFromString(R"({"a": [1, 2]})")["a"][1], 2);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(common::JsonParser::parseFromString("").is_null());
    EXPECT_TRUE(common::JsonParser::parseFromString("{\"a\":").is_null());
    EXPECT_TRUE(common::JsonParser::parseFromFile("no-such.json").is_null());
    EXPECT_TRUE(common::JsonParser::parseFromFile("HandHint.png").is_null());
    ASSERT_EQ(lines.size(), 4u);
    // rfind with position 0 matches only at the start of the line, so this is a prefix test.
    EXPECT_EQ(lines[0].rfind("[JsonParser] parse failed: error=", 0), 0u);
    // The prefix is 33 characters long, so more than 34 means that a reason of at least two
    // characters follows it.
    EXPECT_GT(lines[0].size(), 34u);
    EXPECT_EQ(lines[2], "[JsonParser] file not found: path=no-such.json");
    // This file is found but is no JSON, so its line must name the path.
    EXPECT_NE(lines[3].find(", path=HandHint.png"), std::string::npos);
}

}  // namespace

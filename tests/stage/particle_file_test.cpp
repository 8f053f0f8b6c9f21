// Particle files: every key read, negative integers too.
#include <gtest/gtest.h>

#include "stage/particles.h"
#include "stage/services.h"

namespace {

// Stands in for the asset folder: the text given is found under one name and nothing under others,
// so the loader takes its usual way through the installed source.
class OneFile final : public stage::AssetSource {
public:
    explicit OneFile(std::string text) : text_(std::move(text)) {}
    std::optional<std::vector<std::uint8_t>> read(std::string_view name) const override {
        if (name != "test.plist") return std::nullopt;
        // The bytes are the text alone, with no zero at the end, so a reader has to go by the
        // length.
        return std::vector<std::uint8_t>(text_.begin(), text_.end());
    }
    bool exists(std::string_view name) const override { return name == "test.plist"; }

private:
    std::string text_;
};

TEST(ParticleFile, ReadsItsKeysWithTheirSigns) {
    // The text starts right after the opening bracket because an XML declaration must be the very
    // first thing in a document; a line break before it would make the file malformed.
    stage::install(std::make_unique<OneFile>(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>texture</key><string>spark.png</string>
  <key>gravityY</key><integer>-200</integer>
  <key>angle</key><real>-45.5</real>
  <key>maxParticles</key><integer>12</integer>
  <key>startColor</key><array><real>1</real><real>0.5</real><real>0</real><real>1</real></array>
  <key>blend</key><string>additive</string>
</dict></plist>)"));
    const auto look = stage::loadParticleLook("test.plist");
    // Done before the checks: ASSERT_TRUE leaves the test when it fails, and the source would then
    // stay installed for the tests that follow.
    stage::uninstallAll();
    ASSERT_TRUE(look);
    EXPECT_EQ(look->texture, "spark.png");
    EXPECT_FLOAT_EQ(look->gravity.y, -200);
    EXPECT_FLOAT_EQ(look->angle, -45.5f);
    EXPECT_EQ(look->maxParticles, 12);
    // Colour parts from 0 to 1 become 0 to 255, rounded to the nearest: 0.5 is 127.5, which gives
    // 128, where cutting off would give 127.
    EXPECT_EQ(look->startColor, (stage::Color{255, 128, 0, 255}));
    EXPECT_EQ(look->blend, stage::blend::additive);
}

}  // namespace

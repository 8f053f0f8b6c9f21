#pragma once
// Labels and buttons in the extras' house style: one font, white titles on dark or blue plates.
#include <memory>
#include <string>
#include <string_view>

#include "stage/button.h"
#include "stage/sprite.h"

namespace common {

// Fixed when the module is loaded, before any scene.
inline constexpr std::string_view kFontPath = "fonts/mplus-1p-bold.ttf";
inline constexpr std::string_view kButtonImage = "images/btn_basic.png";
inline constexpr std::string_view kButtonPressedImage = "images/btn_basic_pressed.png";
inline constexpr std::string_view kBlueButtonImage = "images/btn_basic_blue.png";
inline constexpr std::string_view kBlueButtonPressedImage = "images/btn_basic_blue_pressed.png";
// Where the plates stretch: all but a 4-point rim.
inline constexpr stage::Rect kPlateCaps{4, 4, 8, 8};

enum class VAlign { Top, Center, Bottom };

struct LabelHelper {
    using Align = stage::TextStyle::Align;
    // One line as wide as its text. The vertical alignment has effect only in a box of fixed
    // height, which these labels do not have.
    static std::unique_ptr<stage::Label> createLabel(std::string text, float fontSize, stage::Color color,
                                                     Align horizontal, VAlign vertical);
    static std::unique_ptr<stage::Label> createText(std::string text, float fontSize, stage::Color color,
                                                    Align horizontal, VAlign vertical);
};

struct ButtonHelper {
    static std::unique_ptr<stage::Button> createBlackButton(stage::Size size, std::string title,
                                                            float titleSize);
    static std::unique_ptr<stage::Button> createBlueButton(stage::Size size, std::string title,
                                                           float titleSize);
};

}  // namespace common

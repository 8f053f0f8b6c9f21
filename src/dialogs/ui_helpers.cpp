/*
 * Builds labels and buttons by filling in the stage library's style structures with the shared
 * font, pictures and stretch area. Both button colours go through makeButton, so a change there
 * reaches both; each call returns a new object that the caller owns.
 */
#include "dialogs/ui_helpers.h"

namespace common {
namespace {

std::unique_ptr<stage::Button> makeButton(std::string_view normal, std::string_view pressed, stage::Size size,
                                          std::string title, float titleSize) {
    // The disabled picture is the dark pressed plate for either colour, so a disabled blue button
    // turns dark.
    const stage::ButtonLook look{
        .normal = std::string(normal),
        .pressed = std::string(pressed),
        .disabled = std::string(kButtonPressedImage),
        .caps = kPlateCaps,
        .title = {.font = std::string(kFontPath), .size = titleSize, .color = stage::kWhite},
    };
    return std::make_unique<stage::Button>(look, size, std::move(title));
}

}  // namespace

std::unique_ptr<stage::Label> LabelHelper::createLabel(std::string text, float fontSize, stage::Color color,
                                                       Align horizontal, VAlign /*vertical*/) {
    // The vertical alignment is dropped here; a caller places the text by the label's anchor and
    // position instead.
    return std::make_unique<stage::Label>(
        std::move(text),
        stage::TextStyle{
            .font = std::string(kFontPath), .size = fontSize, .color = color, .align = horizontal});
}

// Gives exactly what createLabel gives, so the two are interchangeable.
std::unique_ptr<stage::Label> LabelHelper::createText(std::string text, float fontSize, stage::Color color,
                                                      Align horizontal, VAlign vertical) {
    return createLabel(std::move(text), fontSize, color, horizontal, vertical);
}

std::unique_ptr<stage::Button> ButtonHelper::createBlackButton(stage::Size size, std::string title,
                                                               float titleSize) {
    return makeButton(kButtonImage, kButtonPressedImage, size, std::move(title), titleSize);
}

std::unique_ptr<stage::Button> ButtonHelper::createBlueButton(stage::Size size, std::string title,
                                                              float titleSize) {
    return makeButton(kBlueButtonImage, kBlueButtonPressedImage, size, std::move(title), titleSize);
}

}  // namespace common

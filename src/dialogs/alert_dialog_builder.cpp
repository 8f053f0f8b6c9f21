/*
 * Measures the texts first, derives the panel's size from them, and only then places anything,
 * since positions count up from the panel's bottom left corner. The setters just store texts and
 * call-backs; build() reads them without changing them, so one builder can build several dialogs.
 * Ownership runs from the dialog to the panel, and from there to the labels and the row of
 * buttons.
 */
#include "dialogs/alert_dialog_builder.h"

#include <algorithm>

#include "dialogs/ui_helpers.h"
#include "stage/application.h"
#include "stage/nine_slice.h"

using namespace stage;

namespace common {
namespace {

constexpr Color kTitleColor{255, 224, 64, 255};  // yellow on the dark plate
constexpr float kTitleSize = 24, kMessageSize = 22;
constexpr float kMinTextWidth = 350, kMaxTextWidth = 450;
constexpr float kSideMargin = 20;
constexpr float kTitleGap = 25, kButtonGap = 15;
constexpr float kTopMargin = 30, kBottomMargin = 25;
constexpr float kTextSpacing = 55;  // the top and bottom margins together
constexpr Size kButtonSize{140, 60};
constexpr float kButtonTitleSize = 20;
constexpr float kButtonsApart = 65;

// Wraps a label at the width when it is wider, and gives the height it then takes.
float fitWithin(Label& label, float width) {
    // Only a label that is too wide gets a box, so a short text keeps its natural width and is
    // centred as a whole by its anchor.
    if (label.contentSize().width > width) label.setBoxWidth(width);
    return label.contentSize().height;
}

}  // namespace

std::shared_ptr<AlertDialogBuilder> AlertDialogBuilder::create() {
    return std::make_shared<AlertDialogBuilder>();
}

void AlertDialogBuilder::setPositiveButton(std::string text, std::function<void(Dialog&)> onClick) {
    positive_ = ButtonConfig{std::move(text), std::move(onClick)};
}

void AlertDialogBuilder::setNegativeButton(std::string text, std::function<void(Dialog&)> onClick) {
    negative_ = ButtonConfig{std::move(text), std::move(onClick)};
}

std::unique_ptr<Dialog> AlertDialogBuilder::build() const {
    using Align = LabelHelper::Align;
    const bool hasTitle = !title_.empty();
    std::unique_ptr<Label> title;
    if (hasTitle) title = LabelHelper::createLabel(title_, kTitleSize, kTitleColor, Align::Left, VAlign::Top);
    auto message = LabelHelper::createLabel(message_, kMessageSize, kWhite, Align::Left, VAlign::Top);

    std::unique_ptr<Button> positive, negative;
    if (positive_) positive = ButtonHelper::createBlackButton(kButtonSize, positive_->text, kButtonTitleSize);
    if (negative_) negative = ButtonHelper::createBlackButton(kButtonSize, negative_->text, kButtonTitleSize);

    float textWidth = message->contentSize().width;
    if (hasTitle) textWidth = std::max(textWidth, title->contentSize().width);
    // The wider text decides, within limits: a 600-point message is held to 450 and wraps, giving
    // a panel of 490; a 200-point one is raised to 350, giving 390.
    textWidth = std::clamp(textWidth, kMinTextWidth, kMaxTextWidth);

    const float titleGap = hasTitle ? kTitleGap : 0;
    const float titleHeight = hasTitle ? fitWithin(*title, textWidth) : 0;
    // Wrapping changes the height, so both heights are taken after the common width is settled and
    // before the panel's height is summed.
    const float messageHeight = fitWithin(*message, textWidth);
    const float panelWidth = textWidth + 2 * kSideMargin;

    auto buttons = std::make_unique<Node>();
    buttons->setContentSize({panelWidth, 0});
    if (positive && negative) {
        buttons->setContentSize({panelWidth, kButtonSize.height});
        negative->setAnchor({1, 0.5f});
        // The pair leaves a 65-point gap around the middle. On the narrowest panel, 390 wide, the
        // negative button spans 22.5 to 162.5 and the positive one 227.5 to 367.5.
        negative->setPosition({panelWidth / 2 - kButtonsApart / 2, kButtonSize.height / 2});
        positive->setAnchor({0, 0.5f});
        positive->setPosition({panelWidth / 2 + kButtonsApart / 2, kButtonSize.height / 2});
    } else if (positive || negative) {
        buttons->setContentSize({panelWidth, kButtonSize.height});
        (positive ? positive : negative)->setPosition({panelWidth / 2, kButtonSize.height / 2});
    }
    const float containerHeight = buttons->contentSize().height;
    const float buttonGap = containerHeight > 0 ? kButtonGap : 0;
    // The title's gap counts twice: once between title and message, once more above the buttons.
    // With a title and buttons the panel is both text heights plus 180, and 40 points separate
    // message and buttons; without a title it is the message height plus 130, and they are 15
    // apart.
    const float panelHeight = titleHeight + kTextSpacing + messageHeight + titleGap + buttonGap +
                              containerHeight + (hasTitle ? titleGap : 0);

    auto panel =
        std::make_unique<NineSlice>(std::string(kButtonImage), kPlateCaps, Size{panelWidth, panelHeight});
    if (title) {
        title->setAnchor({0.5f, 1});
        title->setPosition({panelWidth / 2, panelHeight - kTopMargin});
        panel->add(std::move(title));
    }
    message->setAnchor({0.5f, 1});
    message->setPosition({panelWidth / 2, panelHeight - kTopMargin - titleHeight - titleGap});
    panel->add(std::move(message));

    auto dialog = Dialog::create();
    if (!dialog) return nullptr;
    Dialog* const self = dialog.get();
    // The click handler keeps its own copy of the call-back, so it does not depend on the builder
    // living on. The dialog is held by plain pointer: it owns the button through the panel, and an
    // owning pointer here would form a cycle.
    const auto wire = [self](Button& button, const std::optional<ButtonConfig>& config) {
        button.setOnClick([self, onClick = config->onClick](Button&) {
            if (onClick)
                onClick(*self);
            else
                self->close();
        });
    };
    if (negative) wire(buttons->add(std::move(negative)), negative_);
    if (positive) wire(buttons->add(std::move(positive)), positive_);
    // With no button the empty row is not added and ends with this function.
    if (containerHeight > 0) {
        buttons->setAnchor({0.5f, 0});
        buttons->setPosition({panelWidth / 2, kBottomMargin});
        panel->add(std::move(buttons));
    }
    const Size window = windowSize();
    panel->setAnchor({0.5f, 0.5f});
    panel->setPosition({window.width / 2, window.height / 2});
    dialog->add(std::move(panel));
    return dialog;
}

}  // namespace common

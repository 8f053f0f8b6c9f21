#pragma once
// Lays out a message box: an optional title, a message, and up to two buttons, on a dark plate in a
// modal dialog. A button without a call-back closes the dialog; one with a call-back leaves closing
// to it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dialogs/dialog.h"

namespace common {

class AlertDialogBuilder {
public:
    struct ButtonConfig {
        std::string text;
        std::function<void(Dialog&)> onClick;
    };

    static std::shared_ptr<AlertDialogBuilder> create();
    virtual ~AlertDialogBuilder() = default;

    void setTitle(std::string title) { title_ = std::move(title); }
    void setMessage(std::string message) { message_ = std::move(message); }
    void setPositiveButton(std::string text, std::function<void(Dialog&)> onClick);
    void setNegativeButton(std::string text, std::function<void(Dialog&)> onClick);
    // A new dialog holding the panel; it is not opened.
    std::unique_ptr<Dialog> build() const;

private:
    std::string title_, message_;
    std::optional<ButtonConfig> positive_, negative_;
};

}  // namespace common

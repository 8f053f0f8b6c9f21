#pragma once
// A button of stretched pictures with a title: it shows its pressed picture while a finger holds it
// and clicks when that finger is lifted on it. A disabled button shows its third picture and hears
// nothing.
#include <functional>
#include <string>

#include "stage/director.h"
#include "stage/nine_slice.h"

namespace stage {

struct ButtonLook {
    std::string normal, pressed, disabled;
    Rect caps;  // the stretching middle of each picture
    TextStyle title;
};

class Button : public InputLayer {
public:
    Button(const ButtonLook& look, Size size, std::string title);
    void setSize(Size size);
    void setOnClick(std::function<void(Button&)> onClick) { onClick_ = std::move(onClick); }
    void setEnabled(bool enabled);
    Label& title() { return *title_; }
    const NineSlice& face() const { return *face_; }

    void onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    bool hit(Point screen) const;
    void showFace();

    ButtonLook look_;
    NineSlice* face_ = nullptr;
    Label* title_ = nullptr;
    std::function<void(Button&)> onClick_;
    bool enabled_ = true;
    bool pressed_ = false;  // the followed finger went down on this button
    bool inside_ = false;   // and is on it now
};

}  // namespace stage

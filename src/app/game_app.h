#pragma once
#include "stage/application.h"
#include "stage/node.h"

class GameApp final : public stage::Application {
public:
    void initSurfaceAttributes() override;
    bool onLaunched() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    // Every scene does this once while building and then once a second, through the kit.
    static void GetBannerHeight(stage::Node& layer);
};

// The device flags for a frame size in pixels, and on a notched screen its scales.
void setDeviceFlags(stage::Size frame);

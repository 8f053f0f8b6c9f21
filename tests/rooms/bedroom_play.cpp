// How a child finishes the bedroom once its repairs are done.
#include "room_play.h"

namespace rooms_test {

// The cleaning tools in their turns, then the four tidy-up taps; what is already done is skipped.
void finishBedroom(Driver& d) {
    d.wait(3.5);  // the last repair is counted at once or 3 s after its touch; the bottle slides in
    // The spray bottle wets both wall stains; on its way to one it may pass over the other.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const auto bottle = shown(d, "RC_DustTool1.png");
        std::optional<Shown> dry;
        for (const char* stain : {"RC_WallDust1.png", "RC_WallDust2.png"})
            if (auto dirt = shown(d, stain); dirt && dirt->opacity == 255 && !dry) dry = dirt;
        if (!bottle || !dry) break;
        d.drag(bottle->center(), dry->center());
        d.wait(2.4);  // it sprays for 2 s
    }
    d.wait(2.5);
    // The washing tool and the wiping tool rub each patch off.
    const std::vector<std::pair<const char*, std::vector<const char*>>> rubs = {
        {"RC_DustTool2.png", {"RC_WallDust1.png", "RC_WallDust2.png"}},
        {"RC_DustTool3.png", {"RC_BedDust1.png", "RC_BedDust2.png", "RC_BedDust3.png"}},
    };
    for (const auto& [tool, patches] : rubs) {
        for (const char* patch : patches) {
            const auto at = shown(d, tool);
            const auto dirt = shown(d, patch);
            if (!at || !dirt) continue;  // done already, or rubbed off along the way
            driver::rub(d, at->center(), dirt->center(), 60);
            d.wait(0.6);
        }
        d.wait(1.5);
    }
    // The vacuum's nozzle is its working end, down and to the right of the hand.
    const auto vacuum = shown(d, "RC_DustTool4.png");
    const auto carpet = shown(d, "RC_CarpetDust.png");
    if (vacuum && carpet) driver::rub(d, vacuum->center(), carpet->center() + stage::Point{-120, 120}, 60);
    d.wait(1.0);
    for (const char* thing : {"RC_Gift1.png", "RC_SmallPillow1.png", "RC_Gift2.png", "RC_SmallPillow2.png"}) {
        const auto t = shown(d, thing);
        if (t && t->opacity == 255) d.tap(t->center());
        d.wait(0.3);
    }
}

}  // namespace rooms_test

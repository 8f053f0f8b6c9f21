/*
 * Gives scenes the shared opening and closing of their build step and places sprites by design
 * coordinates. A scene's init calls beginBuild or takeLayoutFactors first, because addSprite
 * multiplies by the sx and sy stored there. It calls endBuild last, so that touches and frame
 * updates reach a finished layer.
 */
#include "kit/scene_layer.h"

#include <cxxabi.h>

#include <fmt/format.h>

#include <cstdlib>
#include <memory>

#include "app/globals.h"
#include "stage/application.h"
#include "stage/services.h"

namespace kit {

std::string sceneClassName(std::string_view mangled) {
    int status = 0;
    // The view may lack a closing zero, which the demangler needs; the copy supplies it and is
    // also the fallback when demangling fails.
    const std::string name(mangled);
    // The demangler allocates its answer with malloc.
    const std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), std::free);
    std::string out = status == 0 && plain != nullptr ? plain.get() : name;
    // "kit::SceneLayer" becomes "SceneLayer"; a name without "::" stays whole.
    if (auto colon = out.rfind("::"); colon != std::string::npos) out.erase(0, colon + 2);
    return out;
}

void fitToBanner(stage::Node& layer) {
    viewScaleY = 1.0f;
    layer.setScaleY(viewScaleY);
    stage::log().debug("main",
                       fmt::format("Name -> {} Tag-> {} Scale->{:f}", layer.name(), layer.tag(), viewScaleY));
}

void SceneLayer::beginBuild(bool writesRectAds) {
    if (writesRectAds) {
        stage::prefs().setBool("rectads", false);
        stage::prefs().flush();
    }
    listenToKeys();
    takeLayoutFactors();
    fitToBanner(*this);
    run(stage::forever(stage::seq(stage::delay(1.0), stage::call([this] { fitToBanner(*this); }))));
    setTag(kLayerTag);
}

void SceneLayer::takeLayoutFactors() {
    const stage::Size size = stage::windowSize();
    // A 1280 x 720 window gives sx 1.25, sy 0.9375 and meanScale 1.09375.
    sx = size.width / 1024;
    sy = size.height / 768;
    meanScale = (sx + sy) / 2;
}

void SceneLayer::endBuild() {
    listenToTouches();
    scheduleUpdate();
}

void SceneLayer::TouchOn() { stage::director().setInputEnabled(true); }
void SceneLayer::TouchOff() { stage::director().setInputEnabled(false); }

stage::Sprite& SceneLayer::addSprite(std::string image, stage::Point at, int z) {
    return addSprite(*this, std::move(image), at, z);
}

stage::Sprite& SceneLayer::addSprite(stage::Node& parent, std::string image, stage::Point at, int z) {
    auto& sprite = parent.make<stage::Sprite>(z, std::move(image));
    // With those factors the design point (512, 384) lands at (640, 360) in the parent's
    // coordinates.
    sprite.setPosition({at.x * sx, at.y * sy});
    sprite.setScale(sx, sy);
    return sprite;
}

}  // namespace kit

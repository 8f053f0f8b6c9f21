#pragma once
// The shape of every scene class: a static create that builds the layer and yields none if the build
// fails, a static createScene that puts one new layer in a new scene, and the build step's common
// opening and closing.
#include <memory>
#include <string>
#include <string_view>

#include "stage/director.h"
#include "stage/sprite.h"

namespace kit {

std::string sceneClassName(std::string_view mangled);

// The banner-height call: there is no banner, so the view keeps its full height and the layer its
// scale 1 upright; the debug line names the layer.
void fitToBanner(stage::Node& layer);

class SceneLayer : public stage::InputLayer {
public:
    static constexpr int kLayerTag = 100;

protected:
    // The build step. Scenes override it and return false if they cannot be built.
    virtual bool init() = 0;

    // What every build step does first: "rectads" written false, the key listener, the layout factors,
    // the banner-height call and its once-a-second repeat, the layer's tag.
    void beginBuild(bool writesRectAds = true);
    // And last: the touch listener and the per-frame hook.
    void endBuild();

    // sx and sy: this screen's size over the design size of 1024 x 768; meanScale, their mean.
    void takeLayoutFactors();

    void TouchOn();
    void TouchOff();

    // A sprite added to this layer at a design point.
    stage::Sprite& addSprite(std::string image, stage::Point at, int z = 0);
    stage::Sprite& addSprite(stage::Node& parent, std::string image, stage::Point at, int z = 0);

    float sx = 1, sy = 1, meanScale = 1;

    template <class T>
    friend struct Creatable;
};

// Gives a scene class its static create and createScene.
template <class T>
struct Creatable {
    static std::unique_ptr<T> create() {
        auto layer = std::make_unique<T>();
        if (!static_cast<SceneLayer&>(*layer).init()) return nullptr;
        return layer;
    }
    static std::unique_ptr<stage::Scene> createScene() {
        auto scene = std::make_unique<stage::Scene>();
        scene->setName(sceneClassName(typeid(T).name()));
        if (auto layer = create()) scene->add(std::move(layer));
        return scene;
    }
};

}  // namespace kit

/*
 * Draws an object into a window-sized render target and then erases the mask's shape from it. The
 * public passes differ in how they open the target, keeping or clearing it, and in whether the
 * object is drawn; they share pass, which draws and closes it.
 */
#include "games/pictures/object_mask.h"

#include <algorithm>
#include <cmath>

#include "stage/application.h"
#include "stage/services.h"

using namespace stage;

namespace games {

std::unique_ptr<ObjectMask> ObjectMask::createMaskForObject(Node* object, Sprite* mask) {
    auto node = std::make_unique<ObjectMask>();
    node->initWithObject(object, mask);
    return node;
}

void ObjectMask::initWithObject(Node* object, Sprite* mask) {
    if (object == nullptr) log().debug("main", "Invalid sprite for object");
    if (mask == nullptr) log().debug("main", "Invalid sprite for mask");
    // Settled once here: if either node was missing, giving it later through setObject or setMask
    // doesn't make the passes work.
    complete = object != nullptr && mask != nullptr;
    objectNode = object;
    setMask(mask);
    const Size window = windowSize();
    auto& texture = make<RenderTarget>(0, Size{std::floor(window.width), std::floor(window.height)});
    texture.setPosition({window.width / 2, window.height / 2});
    maskedTexture = &texture;
}

void ObjectMask::setMask(Sprite* sprite) {
    maskNode = sprite;
    if (maskNode != nullptr) maskNode->setBlend(blend::erase);
}

void ObjectMask::maskWithoutClear() {
    if (!ready()) return;
    maskedTexture->beginKeep();
    pass(true);
}

void ObjectMask::maskWithClear(float r, float g, float b, float a) {
    if (!ready()) return;
    // Clamps before scaling so the byte can't wrap: 1.5 gives 255, and 0.5 gives 127.5, which
    // rounds to 128.
    const auto byte = [](float c) {
        return static_cast<unsigned char>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255));
    };
    maskedTexture->begin({byte(r), byte(g), byte(b), byte(a)});
    pass(true);
}

void ObjectMask::reDrawMask() {
    if (!ready()) return;
    maskedTexture->beginKeep();
    pass(false);
}

// The object with its own blend, then the mask with the erase blend it carries, each placed as in its
// parent with that parent at the window's origin.
void ObjectMask::pass(bool withObject) {
    // The caller has already opened the target. The object must go first, or it would be drawn
    // over the hole.
    if (withObject) maskedTexture->drawAsPlaced(*objectNode);
    maskedTexture->drawAsPlaced(*maskNode);
    maskedTexture->end();
}

}  // namespace games

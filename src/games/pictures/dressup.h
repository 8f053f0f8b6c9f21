#pragma once
// Dress-up: a princess in her slip, with dresses, crowns and a wand laid out around her; a tap puts one
// on her, and every second dress or crown chosen earns a praise. Previous and next buttons rebuild the
// scene for the neighbouring princess. No answer, no end. The photo path saves the dressed princess
// as "Image.png" in the writable folder and tells the host; nothing in the game starts it.
#include <array>
#include <memory>
#include <string>

#include "games/game_kit/minigame_scene.h"
#include "stage/render_target.h"

class Dressup final : public games::MinigameScene, public kit::Creatable<Dressup> {
public:
    static constexpr int kPrincesses = 8;

    void redirToSelf();
    void capturePhotoToSave();
    void callSaveToAlbum();
    void SaveImageAndroidJNI(bool saved);

protected:
    bool init() override;
    void touchBegan(stage::Point p) override;

private:
    static constexpr int kMostDresses = 4, kMostCrowns = 3;

    // A previous or next press: true if the button took it.
    bool pressed(stage::Sprite& button, stage::Point p, int step);
    void chose();  // a dress or crown: counted, every second one praised
    void photoWritten(bool written, const std::string& path);

    int choiceTaps = 0;
    std::string savedImagePath;
    stage::Sprite* cameraButton = nullptr;
    stage::Sprite* characterSprite = nullptr;
    std::array<stage::Sprite*, kMostCrowns + 1> crownChoice{};
    std::array<stage::Sprite*, kMostDresses + 1> dressChoice{};
    stage::Sprite* stickChoice = nullptr;
    stage::Sprite* wornDress = nullptr;
    stage::Sprite* wornStick = nullptr;
    stage::Sprite* wornCrown = nullptr;
    stage::Sprite* nextButton = nullptr;
    stage::Sprite* prevButton = nullptr;
    stage::RenderTarget* photo = nullptr;
    // Lets a save that finishes after the scene is gone find that out.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

#pragma once
// Decorators that tell the director what is played and called, for rehearsals and tests, and pass
// everything on.
#include <memory>
#include <string>

#include "stage/director.h"
#include "stage/services.h"

namespace shell {

class RecordingAudio final : public stage::GameAudio {
public:
    explicit RecordingAudio(std::unique_ptr<stage::GameAudio> inner) : inner_(std::move(inner)) {}
    void playMusic(std::string_view file, bool loop) override {
        stage::director().record("music", std::string(file));
        inner_->playMusic(file, loop);
    }
    void stopMusic() override { inner_->stopMusic(); }
    void pauseMusic() override { inner_->pauseMusic(); }
    void resumeMusic() override { inner_->resumeMusic(); }
    void setMusicVolume(float v) override { inner_->setMusicVolume(v); }
    float musicVolume() const override { return inner_->musicVolume(); }
    stage::EffectId playEffect(std::string_view file, EffectParams p) override {
        stage::director().record("effect", std::string(file));
        return inner_->playEffect(file, p);
    }
    void stopEffect(stage::EffectId id) override { inner_->stopEffect(id); }
    void stopAllEffects() override { inner_->stopAllEffects(); }
    void pauseAllEffects() override { inner_->pauseAllEffects(); }
    void resumeAllEffects() override { inner_->resumeAllEffects(); }
    void setEffectsVolume(float v) override { inner_->setEffectsVolume(v); }
    float effectsVolume() const override { return inner_->effectsVolume(); }
    stage::GameAudio& inner() { return *inner_; }

private:
    std::unique_ptr<stage::GameAudio> inner_;
};

// On the desktop there is no host activity: calls are recorded, logged and do nothing else. The
// desktop stands in for the host, so every call counts as made.
class DesktopHost final : public stage::HostBridge {
public:
    bool callStatic(std::string_view cls, std::string_view method, std::string_view sig) override {
        stage::director().record("host", std::string(method));
        stage::log().debug("host", std::string(cls) + "." + std::string(method) + std::string(sig));
        return true;
    }
    bool callStatic(std::string_view cls, std::string_view method, std::string_view sig,
                    std::string_view argument) override {
        stage::director().record("host", std::string(method), std::string(argument));
        stage::log().debug("host", std::string(cls) + "." + std::string(method) + std::string(sig) + " \"" +
                                       std::string(argument) + "\"");
        return true;
    }
    bool callStaticBool(std::string_view cls, std::string_view method, std::string_view sig,
                        bool argument) override {
        const std::string text = argument ? "true" : "false";
        stage::director().record("host", std::string(method), text);
        stage::log().debug("host",
                           std::string(cls) + "." + std::string(method) + std::string(sig) + " " + text);
        return true;
    }
};

}  // namespace shell

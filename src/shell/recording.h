#pragma once
// Decorators that tell the director what is played and called, for rehearsals and tests, and pass
// everything on.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "stage/director.h"
#include "stage/services.h"

namespace shell {

// A looping effect that has not been stopped, with the scene that started it.
struct LoopingEffect {
    stage::EffectId id;
    std::string file;
    std::string scene;
    double since;
};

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
        const stage::EffectId id = inner_->playEffect(file, p);
        if (p.loop)
            loops_.push_back(
                {id, std::string(file), stage::director().runningSceneName(), stage::director().time()});
        return id;
    }
    void stopEffect(stage::EffectId id) override {
        std::erase_if(loops_, [id](const LoopingEffect& l) { return l.id == id; });
        inner_->stopEffect(id);
    }
    void stopAllEffects() override {
        loops_.clear();
        inner_->stopAllEffects();
    }
    void pauseAllEffects() override { inner_->pauseAllEffects(); }
    void resumeAllEffects() override { inner_->resumeAllEffects(); }
    void setEffectsVolume(float v) override { inner_->setEffectsVolume(v); }
    float effectsVolume() const override { return inner_->effectsVolume(); }
    void update() override { inner_->update(); }
    stage::GameAudio& inner() { return *inner_; }
    // Every looping effect still playing (a paused one plays on after the pause).
    const std::vector<LoopingEffect>& loops() const { return loops_; }

private:
    std::unique_ptr<stage::GameAudio> inner_;
    std::vector<LoopingEffect> loops_;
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

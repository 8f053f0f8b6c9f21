#include "stage/services.h"

namespace stage {
namespace {

class SilentAudio final : public GameAudio {
public:
    void playMusic(std::string_view, bool) override {}
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    // Kept although nothing sounds, so that musicVolume gives back what was set.
    void setMusicVolume(float v) override { music_ = v; }
    float musicVolume() const override { return music_; }
    // Counts before returning, so the first id is 1 and not 0, which stands for no effect.
    EffectId playEffect(std::string_view, EffectParams) override { return ++last_; }
    void stopEffect(EffectId) override {}
    void stopAllEffects() override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void setEffectsVolume(float v) override { effects_ = v; }
    float effectsVolume() const override { return effects_; }

private:
    float music_ = 1, effects_ = 1;
    EffectId last_ = 0;
};

// Values last as long as this object. setBool overwrites a key it finds and appends only a new
// one, so a key set to true and then false has one entry, and getBool can stop at the first match.
class MemoryPrefs final : public PrefsStore {
public:
    void setBool(std::string_view key, bool value) override {
        for (auto& [k, v] : values_)
            if (k == key) {
                v = value;
                return;
            }
        values_.emplace_back(std::string(key), value);
    }
    bool getBool(std::string_view key, bool fallback) const override {
        for (const auto& [k, v] : values_)
            if (k == key) return v;
        return fallback;
    }
    void flush() override {}

private:
    std::vector<std::pair<std::string, bool>> values_;
};

class NoHost final : public HostBridge {
public:
    bool callStatic(std::string_view, std::string_view, std::string_view) override { return false; }
    bool callStatic(std::string_view, std::string_view, std::string_view, std::string_view) override {
        return false;
    }
    // False says that no host method ran; it is not an answer to the argument.
    bool callStaticBool(std::string_view, std::string_view, std::string_view, bool) override { return false; }
};

class QuietLog final : public Log {
public:
    void debug(std::string_view, std::string_view) override {}
    void error(std::string_view) override {}
};

class NoAssets final : public AssetSource {
public:
    std::optional<std::vector<std::uint8_t>> read(std::string_view) const override { return std::nullopt; }
    bool exists(std::string_view) const override { return false; }
};

struct Installed {
    std::unique_ptr<GameAudio> audio = std::make_unique<SilentAudio>();
    std::unique_ptr<PrefsStore> prefs = std::make_unique<MemoryPrefs>();
    std::unique_ptr<HostBridge> host = std::make_unique<NoHost>();
    std::unique_ptr<Log> log = std::make_unique<QuietLog>();
    std::unique_ptr<AssetSource> assets = std::make_unique<NoAssets>();
};

Installed& installed() {
    static Installed services;
    return services;
}

}  // namespace

GameAudio& audio() { return *installed().audio; }
PrefsStore& prefs() { return *installed().prefs; }
HostBridge& host() { return *installed().host; }
Log& log() { return *installed().log; }
const AssetSource& assets() { return *installed().assets; }

// The service must not be null, as the accessors dereference it unchecked. The old one is
// destroyed here, so a reference taken earlier from audio() is no longer valid; the same holds for
// the other overloads.
void install(std::unique_ptr<GameAudio> s) { installed().audio = std::move(s); }
void install(std::unique_ptr<PrefsStore> s) { installed().prefs = std::move(s); }
void install(std::unique_ptr<HostBridge> s) { installed().host = std::move(s); }
void install(std::unique_ptr<Log> s) { installed().log = std::move(s); }
void install(std::unique_ptr<AssetSource> s) { installed().assets = std::move(s); }

std::unique_ptr<GameAudio> silentAudio() { return std::make_unique<SilentAudio>(); }

void uninstallAll() { installed() = Installed{}; }

}  // namespace stage

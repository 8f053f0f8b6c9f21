#pragma once
// The small interfaces that the shell fills in. The stage and the game reach the machine only through
// these; each has a silent form, so a scene runs the same with no sound card, no host and no disk.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

using EffectId = std::uint32_t;  // 0 is "no effect"

class GameAudio {
public:
    virtual ~GameAudio() = default;
    virtual void playMusic(std::string_view file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;  // 0..1
    virtual float musicVolume() const = 0;

    struct EffectParams {
        bool loop = false;
        float pitch = 1.0f;
        float pan = 0.0f;
        float gain = 1.0f;
    };
    virtual EffectId playEffect(std::string_view file, EffectParams params) = 0;
    EffectId playEffect(std::string_view file) { return playEffect(file, EffectParams{}); }
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;  // 0..1
    virtual float effectsVolume() const = 0;
    // Once a step, on the game thread: takes in what was made ready off it.
    virtual void update() {}
};

class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    virtual void setBool(std::string_view key, bool value) = 0;
    virtual bool getBool(std::string_view key, bool fallback) const = 0;
    virtual void flush() = 0;
};

// Static void methods of the host activity, looked up anew at every call. A failed lookup does
// nothing; no call waits for an answer. Each call tells whether the host's method was found and
// ran without throwing, for the few callers that show the child a result.
class HostBridge {
public:
    virtual ~HostBridge() = default;
    virtual bool callStatic(std::string_view classPath, std::string_view method,
                            std::string_view signature) = 0;
    virtual bool callStatic(std::string_view classPath, std::string_view method, std::string_view signature,
                            std::string_view utf8Argument) = 0;
    // Named apart: a string literal would otherwise pick the bool overload.
    virtual bool callStaticBool(std::string_view classPath, std::string_view method,
                                std::string_view signature, bool argument) = 0;
};

class Log {
public:
    virtual ~Log() = default;
    virtual void debug(std::string_view tag, std::string_view line) = 0;
    virtual void error(std::string_view line) = 0;
};

// Read-only access to the built asset folder, by plain file name ("Kitchen_Bg.png", "fonts/x.ttf").
class AssetSource {
public:
    virtual ~AssetSource() = default;
    virtual std::optional<std::vector<std::uint8_t>> read(std::string_view name) const = 0;
    // The first `bytes` of a file at most (a picture's header), without reading the rest.
    virtual std::optional<std::vector<std::uint8_t>> readStart(std::string_view name,
                                                               std::size_t bytes) const {
        auto all = read(name);
        if (all && all->size() > bytes) all->resize(bytes);
        return all;
    }
    virtual bool exists(std::string_view name) const = 0;
};

}  // namespace stage

namespace stage {

// The services in force. Until the shell installs its own, each is a silent stand-in: no sound, no
// host, nothing stored, log lines dropped, no files.
GameAudio& audio();
PrefsStore& prefs();
HostBridge& host();
Log& log();
const AssetSource& assets();

void install(std::unique_ptr<GameAudio> service);
void install(std::unique_ptr<PrefsStore> service);
void install(std::unique_ptr<HostBridge> service);
void install(std::unique_ptr<Log> service);
void install(std::unique_ptr<AssetSource> service);

// A fresh silent stand-in, for a machine without a sound device.
std::unique_ptr<GameAudio> silentAudio();
// Puts every service back to its silent stand-in.
void uninstallAll();

}  // namespace stage

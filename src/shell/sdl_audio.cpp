#include "shell/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "stage/images.h"

namespace shell {
namespace {
constexpr int kMusicChannel = 0;
constexpr int kChannels = 32;

int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

void SdlAudio::ChunkFree::operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }

std::unique_ptr<SdlAudio> SdlAudio::open(const stage::AssetSource& assets) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        stage::log().error(std::string("no sound device, playing silently: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1);  // the music's
    std::unique_ptr<SdlAudio> audio(new SdlAudio(assets));
    audio->playing_.assign(kChannels, 0);
    return audio;
}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

Mix_Chunk* SdlAudio::chunk(std::string_view file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) {
        it->second.lastPlayed = ++plays_;
        return it->second.chunk.get();
    }
    Mix_Chunk* loaded = nullptr;
    if (auto bytes = assets_.read(file)) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        loaded = Mix_LoadWAV_RW(rw, 1);
    }
    if (loaded == nullptr) stage::reportMissing(file);
    chunks_.emplace(std::string(file), Kept{std::unique_ptr<Mix_Chunk, ChunkFree>(loaded), ++plays_});
    if (loaded != nullptr) {
        keptBytes_ += loaded->alen;
        freeUnplayed(loaded);
    }
    return loaded;
}

void SdlAudio::freeUnplayed(const Mix_Chunk* keep) {
    const auto sounding = [](const Mix_Chunk* c) {
        for (int ch = 0; ch < kChannels; ++ch)
            if (Mix_Playing(ch) != 0 && Mix_GetChunk(ch) == c) return true;  // a paused one counts
        return false;
    };
    while (keptBytes_ > kKeptBudget) {
        auto oldest = chunks_.end();
        for (auto it = chunks_.begin(); it != chunks_.end(); ++it) {
            const Mix_Chunk* c = it->second.chunk.get();
            if (c != nullptr && c != keep && !sounding(c) &&
                (oldest == chunks_.end() || it->second.lastPlayed < oldest->second.lastPlayed))
                oldest = it;
        }
        if (oldest == chunks_.end()) return;  // all that is kept is sounding
        keptBytes_ -= oldest->second.chunk->alen;
        chunks_.erase(oldest);
    }
}

void SdlAudio::playMusic(std::string_view file, bool loop) {
    Mix_Chunk* c = chunk(file);
    if (c == nullptr) return;
    Mix_PlayChannel(kMusicChannel, c, loop ? -1 : 0);
    Mix_Volume(kMusicChannel, mixVolume(musicVolume_));
    if (musicPaused_) Mix_Pause(kMusicChannel);
}

void SdlAudio::stopMusic() { Mix_HaltChannel(kMusicChannel); }
void SdlAudio::pauseMusic() {
    musicPaused_ = true;
    Mix_Pause(kMusicChannel);
}
void SdlAudio::resumeMusic() {
    musicPaused_ = false;
    Mix_Resume(kMusicChannel);
}
void SdlAudio::setMusicVolume(float v) {
    musicVolume_ = std::clamp(v, 0.0f, 1.0f);
    Mix_Volume(kMusicChannel, mixVolume(musicVolume_));
}

stage::EffectId SdlAudio::playEffect(std::string_view file, EffectParams params) {
    Mix_Chunk* c = chunk(file);
    const stage::EffectId id = nextId_++;
    if (c == nullptr) return id;
    const int channel = Mix_PlayChannel(-1, c, params.loop ? -1 : 0);
    if (channel < 0) return id;
    playing_[static_cast<std::size_t>(channel)] = id;
    Mix_Volume(channel, mixVolume(effectsVolume_ * params.gain));
    const auto right = static_cast<Uint8>(std::lround((std::clamp(params.pan, -1.0f, 1.0f) + 1) * 127.5f));
    Mix_SetPanning(channel, static_cast<Uint8>(255 - right), right);
    return id;
}

void SdlAudio::stopEffect(stage::EffectId id) {
    if (id == 0) return;
    for (int ch = 1; ch < kChannels; ++ch)
        if (playing_[static_cast<std::size_t>(ch)] == id && Mix_Playing(ch)) Mix_HaltChannel(ch);
}

void SdlAudio::stopAllEffects() {
    for (int ch = 1; ch < kChannels; ++ch) Mix_HaltChannel(ch);
}
void SdlAudio::pauseAllEffects() {
    for (int ch = 1; ch < kChannels; ++ch) Mix_Pause(ch);
}
void SdlAudio::resumeAllEffects() {
    for (int ch = 1; ch < kChannels; ++ch) Mix_Resume(ch);
}

void SdlAudio::setEffectsVolume(float v) {
    effectsVolume_ = std::clamp(v, 0.0f, 1.0f);
    for (int ch = 1; ch < kChannels; ++ch) Mix_Volume(ch, mixVolume(effectsVolume_));
}

}  // namespace shell

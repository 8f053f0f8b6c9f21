/*
 * Plays music on mixer channel 0 and effects on the channels above it, all from fully decoded
 * chunks kept in one map by file name. A sound that is not kept is read, decoded and kept on its
 * first playing, and a failed one is kept as null so that it is not read again. Music normally
 * takes a longer way: playMusic notes it as wanted and has a thread decode it, and update, called
 * on the game thread, keeps the result and starts it if it is still wanted.
 */
#include "shell/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "stage/images.h"

namespace shell {
namespace {
constexpr int kMusicChannel = 0;
constexpr int kChannels = 32;

// Decodes a whole file into the device's format; none if it can't.
Mix_Chunk* decode(const std::optional<std::vector<std::uint8_t>>& bytes) {
    if (!bytes) return nullptr;
    // The last argument has SDL_mixer close the stream, also on failure.
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
}

// Clamps after any gain is multiplied in: 0.5 gives 64 of 128, and 1.5 gives 128.
int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

void SdlAudio::ChunkFree::operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }

std::unique_ptr<SdlAudio> SdlAudio::open(const stage::AssetSource& assets, bool musicAtOnce) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        stage::log().error(std::string("no sound device, playing silently: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(kChannels);
    // Mix_PlayChannel(-1) passes over reserved channels, so no effect lands on channel 0.
    Mix_ReserveChannels(1);  // the music's
    std::unique_ptr<SdlAudio> audio(new SdlAudio(assets, musicAtOnce));
    audio->playing_.assign(kChannels, 0);
    return audio;
}

SdlAudio::~SdlAudio() {
    // Waits for each decode still running, which needs the open device's format, and frees its
    // chunk, which no one else owns yet.
    for (Decoding& d : decoding_) Mix_FreeChunk(d.chunk.get());
    Mix_HaltChannel(-1);
    // Left to the member's own destructor, the chunks would be freed only after the mixer had
    // closed.
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

Mix_Chunk* SdlAudio::chunk(std::string_view file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) {
        it->second.lastPlayed = ++plays_;
        return it->second.chunk.get();
    }
    return keep(file, decode(assets_.read(file)));
}

Mix_Chunk* SdlAudio::keep(std::string_view file, Mix_Chunk* decoded) {
    if (decoded == nullptr) stage::reportMissing(file);
    chunks_.insert_or_assign(std::string(file),
                             Kept{std::unique_ptr<Mix_Chunk, ChunkFree>(decoded), ++plays_});
    if (decoded != nullptr) {
        keptBytes_ += decoded->alen;
        // The new chunk is on no channel yet, so it is named here to keep it from being freed
        // before the caller plays it.
        freeUnplayed(decoded);
    }
    return decoded;
}

void SdlAudio::freeUnplayed(const Mix_Chunk* keep) {
    // Mix_GetChunk still names the last chunk after a channel has ended, hence the Mix_Playing
    // test. Freeing a sounding chunk would cut it off.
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
    Mix_HaltChannel(kMusicChannel);
    wantedMusic_ = {std::string(file), loop};
    if (musicAtOnce_ || chunks_.contains(file)) return startMusic(chunk(file));
    // Asking for A, then B, then A again while A is decoding starts no second decode: A plays when
    // ready, and B is only kept.
    const bool started = std::ranges::any_of(decoding_, [file](const Decoding& d) { return d.file == file; });
    if (!started)  // the file is read here and decoded on a thread of its own
        decoding_.push_back({std::string(file), std::async(std::launch::async, [bytes = assets_.read(file)] {
                                 Mix_Chunk* c = decode(bytes);
                                 SDL_TLSCleanup();  // a refused file leaves SDL's message on this thread
                                 return c;
                             })});
}

void SdlAudio::update() {
    for (auto d = decoding_.begin(); d != decoding_.end();) {
        if (d->chunk.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++d;
            continue;
        }
        Mix_Chunk* c = keep(d->file, d->chunk.get());
        if (d->file == wantedMusic_.file) startMusic(c);
        d = decoding_.erase(d);
    }
}

void SdlAudio::startMusic(Mix_Chunk* c) {
    const bool loop = wantedMusic_.loop;
    wantedMusic_.file.clear();
    if (c == nullptr) return;
    Mix_PlayChannel(kMusicChannel, c, loop ? -1 : 0);
    Mix_Volume(kMusicChannel, mixVolume(musicVolume_));
    // Music that becomes ready during a pause is held at its start until resumeMusic.
    if (musicPaused_) Mix_Pause(kMusicChannel);
}

void SdlAudio::stopMusic() {
    // Without this, a decode under way would start its music after the stop.
    wantedMusic_.file.clear();
    Mix_HaltChannel(kMusicChannel);
}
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
    // The id is valid though nothing plays: stopEffect finds no channel with it.
    if (c == nullptr) return id;
    const int channel = Mix_PlayChannel(-1, c, params.loop ? -1 : 0);
    if (channel < 0) return id;
    playing_[static_cast<std::size_t>(channel)] = id;
    Mix_Volume(channel, mixVolume(effectsVolume_ * params.gain));
    // Pan -1 gives right 0 and left 255, 0 gives 128 and 127, 1 gives 255 and 0.
    const auto right = static_cast<Uint8>(std::lround((std::clamp(params.pan, -1.0f, 1.0f) + 1) * 127.5f));
    Mix_SetPanning(channel, static_cast<Uint8>(255 - right), right);
    return id;
}

void SdlAudio::stopEffect(stage::EffectId id) {
    if (id == 0) return;
    // A channel that has ended keeps its old id, so it must also be playing.
    for (int ch = 1; ch < kChannels; ++ch)
        if (playing_[static_cast<std::size_t>(ch)] == id && Mix_Playing(ch)) Mix_HaltChannel(ch);
}

void SdlAudio::stopAllEffects() {
    // Halting -1 instead would stop the music too.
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

#pragma once
// Music and effects through SDL2_mixer. The music is decoded whole and looped on a channel of its
// own, so the loop has no seam; a long piece takes longer than a frame to decode, so music not yet
// kept is decoded off the game thread and starts when it is ready, if it is still wanted then. Decoded sounds
// are kept for their next playing up to a budget; past it, the longest unplayed of those not sounding now are
// freed, and decoded again when next played.
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "stage/services.h"

struct Mix_Chunk;

namespace shell {

class SdlAudio final : public stage::GameAudio {
public:
    // None, with one log line, if there is no sound device. musicAtOnce: decode music on the game
    // thread when it is asked for, for a game run on a virtual clock, whose steps take no real time.
    static std::unique_ptr<SdlAudio> open(const stage::AssetSource& assets, bool musicAtOnce = false);
    ~SdlAudio() override;

    void playMusic(std::string_view file, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    float musicVolume() const override { return musicVolume_; }
    stage::EffectId playEffect(std::string_view file, EffectParams params) override;
    void stopEffect(stage::EffectId id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    float effectsVolume() const override { return effectsVolume_; }
    void update() override;
    // Whether music is being decoded.
    bool decodingMusic() const { return !decoding_.empty(); }
    // The bytes of decoded sound kept now.
    std::size_t keptBytes() const { return keptBytes_; }
    static constexpr std::size_t kKeptBudget = std::size_t{16} << 20;

private:
    SdlAudio(const stage::AssetSource& assets, bool musicAtOnce)
        : assets_(assets), musicAtOnce_(musicAtOnce) {}
    Mix_Chunk* chunk(std::string_view file);
    // Keeps a decoded sound (none: the file is missing or cannot be read, with its log line).
    Mix_Chunk* keep(std::string_view file, Mix_Chunk* decoded);
    void startMusic(Mix_Chunk* c);
    // Frees the longest unplayed sounds that no channel plays, but not `keep`, until within budget.
    void freeUnplayed(const Mix_Chunk* keep);

    struct ChunkFree {
        void operator()(Mix_Chunk* c) const;
    };
    struct Kept {
        std::unique_ptr<Mix_Chunk, ChunkFree> chunk;  // none: the file is missing or cannot be read
        std::uint64_t lastPlayed = 0;
    };
    const stage::AssetSource& assets_;
    std::map<std::string, Kept, std::less<>> chunks_;
    std::size_t keptBytes_ = 0;
    std::uint64_t plays_ = 0;
    std::vector<stage::EffectId> playing_;  // per channel, the effect it plays
    stage::EffectId nextId_ = 1;
    float musicVolume_ = 1, effectsVolume_ = 1;
    bool musicPaused_ = false;
    bool musicAtOnce_;
    struct Decoding {
        std::string file;
        std::future<Mix_Chunk*> chunk;
    };
    std::vector<Decoding> decoding_;
    struct WantedMusic {
        std::string file;  // empty: none waits
        bool loop = false;
    } wantedMusic_;
};

}  // namespace shell

// Decoded sounds are kept within a budget: a sound freed for it plays again when asked, and one that
// is sounding is never freed.
#include "shell/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

// Silence in a WAV file, 16-bit stereo at the device's own rate: decoded, it is as long as its data.
std::vector<std::uint8_t> wav(std::size_t dataBytes) {
    std::vector<std::uint8_t> out(44 + dataBytes, 0);
    const auto put = [&out](std::size_t at, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    std::memcpy(out.data(), "RIFF", 4);
    put(4, static_cast<std::uint32_t>(36 + dataBytes), 4);
    std::memcpy(out.data() + 8, "WAVEfmt ", 8);
    put(16, 16, 4), put(20, 1, 2), put(22, 2, 2), put(24, 44100, 4), put(28, 44100 * 4, 4);
    put(32, 4, 2), put(34, 16, 2);
    std::memcpy(out.data() + 36, "data", 4);
    put(40, static_cast<std::uint32_t>(dataBytes), 4);
    return out;
}

// Every name is a sound of the same length.
class Sounds final : public stage::AssetSource {
public:
    explicit Sounds(std::size_t bytes) : file_(wav(bytes)) {}
    // A name that starts with "bad" is a file that no decoder takes.
    std::optional<std::vector<std::uint8_t>> read(std::string_view name) const override {
        if (name.starts_with("bad")) return std::vector<std::uint8_t>(64, 0x5a);
        return file_;
    }
    bool exists(std::string_view) const override { return true; }

private:
    std::vector<std::uint8_t> file_;
};

constexpr std::size_t kSound = std::size_t{3} << 20;

TEST(SdlAudio, KeepsDecodedSoundWithinItsBudgetAndPlaysFreedOnesAgain) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Sounds sounds(kSound);
    auto audio = shell::SdlAudio::open(sounds);
    ASSERT_NE(audio, nullptr);

    // A looping sound started first is the longest unplayed, yet sounding: it stays.
    const stage::EffectId loop = audio->playEffect("loop.wav", {.loop = true});
    // Each round plays every voice once, one after another; the first voices are freed for the
    // later ones, and asked again in the second round, they are decoded again and play.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 12; ++i) {
            const stage::EffectId voice = audio->playEffect("voice" + std::to_string(i) + ".wav", {});
            EXPECT_EQ(Mix_Playing(-1), 2) << "voice " << i << " of round " << round;
            EXPECT_LE(audio->keptBytes(), shell::SdlAudio::kKeptBudget);
            audio->stopEffect(voice);
        }
    }
    audio->stopEffect(loop);
    audio.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Steps the audio until no music is being decoded, as frames would.
void untilDecoded(shell::SdlAudio& audio) {
    for (int i = 0; i < 2000 && audio.decodingMusic(); ++i) {
        audio.update();
        SDL_Delay(1);
    }
    ASSERT_FALSE(audio.decodingMusic());
}

TEST(SdlAudio, MusicIsDecodedOffTheGameThreadAndStartsOnlyIfStillWanted) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Sounds sounds(kSound);
    auto audio = shell::SdlAudio::open(sounds);
    ASSERT_NE(audio, nullptr);

    audio->playMusic("first.wav", true);
    EXPECT_TRUE(audio->decodingMusic());
    untilDecoded(*audio);
    EXPECT_EQ(Mix_Playing(0), 1) << "the music starts once decoded";

    // Stopped while decoding: it stays silent. A second piece asked meanwhile replaces the first.
    audio->playMusic("second.wav", true);
    audio->stopMusic();
    untilDecoded(*audio);
    EXPECT_EQ(Mix_Playing(0), 0);
    audio->playMusic("third.wav", false);
    audio->playMusic("first.wav", true);  // kept: plays at once
    ASSERT_EQ(Mix_Playing(0), 1);
    const Mix_Chunk* first = Mix_GetChunk(0);
    untilDecoded(*audio);
    EXPECT_EQ(Mix_GetChunk(0), first) << "the third, decoded late, does not take over";
    audio->stopMusic();

    // A file that can't be decoded leaves the channel silent (and, off the game thread, nothing of
    // SDL's behind: the leak checker sees to that).
    audio->playMusic("bad.wav", true);
    untilDecoded(*audio);
    EXPECT_EQ(Mix_Playing(0), 0);

    // Left decoding when the audio closes: waited for and freed.
    audio->playMusic("fourth.wav", true);
    audio.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

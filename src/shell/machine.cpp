#include "shell/machine.h"

#include <SDL.h>

#include <chrono>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/globals.h"
#include "shell/console_log.h"
#include "shell/recording.h"
#include "shell/sdl_audio.h"
#include "stage/application.h"
#include "stage/images.h"
#include "stage/particles.h"
#include "stage/random.h"

#if __has_include("shell/prefs_file.h")
#include "shell/prefs_file.h"
#define GLIMMER_HAS_PREFS_FILE 1
#endif

namespace shell {

Machine::Machine(const MachineOptions& o) {
#ifdef __GLIBC__
    // Decoded pictures are large blocks freed on another thread than the one that made them. With
    // glibc's sliding threshold they come to be taken from the heaps, which then keep growing as
    // scenes come and go; as mappings of their own they go back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    stage::resetDirector();
    stage::resetPlatform();
    stage::forgetImageSizes();
    stage::forgetParticleLooks();
    resetGlobals();
    stage::install(std::make_unique<ConsoleLog>(o.verbose));
    if (!o.writableFolder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(o.writableFolder, ec);
        if (!ec) stage::platform().writableFolder = o.writableFolder.string();
    }
    stage::platform().messageBox = [show = o.interactive](const std::string& message,
                                                          const std::string& title) {
        stage::log().debug("main", title + ": " + message);
        if (show)
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr);
    };
    auto assets = std::make_unique<FileAssets>(o.assets);
    assets_ = assets.get();
    auto text = std::make_unique<TtfText>(*assets_);
    text_ = text.get();
    stage::install(std::move(text));

    std::unique_ptr<stage::GameAudio> audio;
    if (o.sound) audio = SdlAudio::open(*assets_, o.musicAtOnce);
    if (!audio) audio = stage::silentAudio();
    stage::install(std::make_unique<RecordingAudio>(std::move(audio)));
    stage::install(std::make_unique<DesktopHost>());
#ifdef GLIMMER_HAS_PREFS_FILE
    if (o.keepPreferences) stage::install(std::make_unique<PrefsFile>(defaultPrefsPath()));
#endif
    stage::install(std::move(assets));
    const auto seed =
        o.seed != 0 ? o.seed
                    : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    stage::random().reseed(seed);
}

Machine::~Machine() {
    stage::resetDirector();  // the scenes go while the services they use are still there
    stage::uninstallAll();
}

}  // namespace shell

/*
 * Runs the game one fixed step at a time and turns calls such as a tap or a drag into touches for
 * the director. Touches, back, resume and a successful open each end in frame(), so by the time
 * they return the game has stepped at least once. frame() also deals with the off-screen pictures
 * and then calls the watcher. The SDL screen is made on demand by ensureScreen(), and show() and
 * shot() build on it. The director, platform and audio are reached through global functions, and
 * openScene() writes global level variables, so scenes depend on state that outlives a single
 * call.
 */
#include "driver/driver.h"

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>
#include <unistd.h>

#include "app/android_entry.h"
#include "app/globals.h"
#include "app/scene_table.h"
#include "shell/machine.h"
#include "shell/recording.h"
#include "shell/sdl_renderer.h"
#include "stage/application.h"
#include "stage/render_target.h"
#include "stage/sprite.h"

namespace driver {

// A GLIMMER_ASSETS that is set and not empty wins without a check that the folder exists;
// otherwise the search decides and may find none.
std::optional<std::filesystem::path> builtAssets() {
    if (const char* env = std::getenv("GLIMMER_ASSETS"); env != nullptr && *env != '\0') return env;
    return shell::findAssetFolder();
}

// Under the leak checker, Mesa's libraries stay mapped after SDL unloads them with the last window:
// what Mesa keeps until exit is then reported under their names, which tools/lsan.supp lists, and
// not as an unknown module that no suppression can name.
void keepMesaMapped() {
#if defined(__SANITIZE_ADDRESS__)
    // The static makes the loop run once per process, however many windows are opened. A library
    // that cannot be loaded is passed over, since the result of dlopen is not used.
    static const bool kept = [] {
        for (const char* lib :
             {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
            dlopen(lib, RTLD_NOW | RTLD_NODELETE);
        return true;
    }();
    (void)kept;
#endif
}

// The hints come first because SDL reads the video driver's when video starts and the render
// driver's when a renderer is made. A failure leaves the remaining pointers null, which the
// destructor allows for.
HiddenWindow::HiddenWindow(int width, int height) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    keepMesaMapped();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    window = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    if (window != nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
}

HiddenWindow::~HiddenWindow() {
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
}

// The renderer, made on the first shot: SDL's offscreen video gives OpenGL through Mesa.
struct Driver::Screen {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;
    std::unique_ptr<shell::SdlRenderer> draw;
    // Takes things down in the reverse order of their making: destroying a renderer also frees its
    // textures, so the target must go before it. The null checks matter because ensureScreen()
    // drops a half-built screen through here too.
    ~Screen() {
        draw.reset();
        if (target != nullptr) SDL_DestroyTexture(target);
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// Application::instance() is dereferenced right after androidAppInit, so it must exist by then.
// The view with the wanted frame size is in place before onLaunched runs.
Driver::Driver(const Options& o) {
    auto assets = o.assets ? o.assets : builtAssets();
    machine_ = std::make_unique<shell::Machine>(shell::MachineOptions{.assets = assets.value_or("assets"),
                                                                      .sound = o.sound,
                                                                      .musicAtOnce = true,
                                                                      .interactive = false,
                                                                      .keepPreferences = false,
                                                                      .seed = o.seed,
                                                                      .writableFolder = scratchFile("")});
    androidAppInit(nullptr);
    auto& app = *stage::Application::instance();
    app.initSurfaceAttributes();
    stage::platform().view = std::make_unique<stage::View>("rehearse", o.frame);
    renders_ = o.renders;
    app.onLaunched();
}

// The renderer was built on the machine's assets and text, so it goes before the machine.
Driver::~Driver() {
    screen_.reset();
    machine_.reset();
}

double Driver::time() const { return stage::director().time(); }

void Driver::frame() {
    stage::director().step(kFrame);
    if (renders_ && ensureScreen()) {
        screen_->draw->paint(stage::takeTargetPasses(), true);
    } else {
        // Also reached when a screen was wanted but could not be made. The passes are still taken,
        // and a pass with a saved callback is told false, so that whoever waits for the picture
        // gets an answer.
        stage::takeReleasedTargets();
        for (stage::TargetPass& pass : stage::takeTargetPasses())  // no pixels: nothing to paint or write
            if (pass.saved) pass.saved(false);
    }
    // The flag stops recursion: a watcher that taps runs two more frames, and without it each of
    // those would call the watcher again.
    if (watcher_ && !watching_) {
        watching_ = true;
        watcher_(*this);
        watching_ = false;
    }
}

// Rounds to the nearest whole frame: 0.7 s gives 42 frames, while 0.005 s is 0.3 of a frame and
// runs none.
void Driver::wait(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) frame();
}

// The finger must be 0 or 1: at() throws for any other number before the director hears of the
// touch.
void Driver::down(stage::Point p, int finger) {
    fingers_.at(static_cast<std::size_t>(finger)) = p;
    touching_.at(static_cast<std::size_t>(finger)) = true;
    stage::director().touch(stage::Director::Phase::Began, finger, p);
    frame();
}

void Driver::move(stage::Point p, int finger) {
    fingers_.at(static_cast<std::size_t>(finger)) = p;
    stage::director().touch(stage::Director::Phase::Moved, finger, p);
    frame();
}

// The end of a touch takes no point of its own; it is sent at the finger's last place, as down()
// or move() stored it.
void Driver::up(int finger) {
    touching_.at(static_cast<std::size_t>(finger)) = false;
    if (!watching_) ++lifts_;
    stage::director().touch(stage::Director::Phase::Ended, finger,
                            fingers_.at(static_cast<std::size_t>(finger)));
    frame();
}

void Driver::tap(stage::Point p) {
    down(p);
    up();
}

// Takes 32 frames: one down, 30 even moves and one up. From x = 100 to x = 400 each move goes 10
// points, and the last lands on the end point before the lift.
void Driver::drag(stage::Point from, stage::Point to) {
    down(from);
    constexpr int kMoves = 30;
    for (int i = 1; i <= kMoves; ++i) move(from + (to - from) * (static_cast<float>(i) / kMoves));
    up();
}

void Driver::back() {
    stage::director().keyReleased(stage::kBackKey);
    frame();
}

// Runs no frame, so the virtual clock stands still until resume() or another call steps it.
void Driver::pause() { stage::Application::instance()->onEnterBackground(); }
void Driver::resume() {
    stage::Application::instance()->onEnterForeground();
    frame();
}

bool openScene(const std::string& className) {
    const SceneEntry* entry = findScene(className);
    if (entry == nullptr) return false;
    // The room is written even when it is 0, but whichLevel changes only for a value that is not
    // 0, and the last one wins: room 2 with game 3 and level 0 leaves 3, and with level 5 it
    // leaves 5. With all three at 0, whichLevel keeps what the scene before left in it.
    whichCleaningLevel = entry->room;
    if (entry->room != 0) whichLevel = 0;
    if (entry->game != 0) whichLevel = entry->game;
    if (entry->level != 0) whichLevel = entry->level;
    stage::director().replaceScene(entry->make, stage::Transition::None);
    return true;
}

bool Driver::open(const std::string& className) {
    if (!openScene(className)) return false;
    frame();
    return true;
}

std::string Driver::scene() const { return stage::director().runningSceneName(); }

std::vector<Shown> shownNodes() {
    std::vector<Shown> out;
    const stage::Scene* scene = stage::director().runningScene();
    if (scene == nullptr) return out;
    stage::visitInDrawOrder(*scene, [&out](const stage::Node& n, const stage::Affine& world, bool visible) {
        const std::string_view shows = n.shows();
        // Skips plain containers, which show nothing. A sprite without a picture or a label
        // without text still gets an entry, with an empty string.
        if (shows.empty() && dynamic_cast<const stage::Sprite*>(&n) == nullptr && !n.isLabel()) return;
        Shown s;
        (n.isLabel() ? s.text : s.image) = std::string(shows);
        s.isLabel = n.isLabel();
        const stage::Size size = n.contentSize();
        s.box = world.applyToBox({0, 0, size.width, size.height});
        s.opacity = n.opacity();
        s.visible = visible;
        // A bare pointer into the live scene: use it before a later frame can remove the node.
        s.node = &n;
        out.push_back(std::move(s));
    });
    return out;
}

std::vector<Shown> Driver::nodes() const { return shownNodes(); }

// Builds the whole list anew on each call, and the first match in drawing order is the one
// furthest back. Each entry fills only one of image and text, so an empty name matches the first
// entry there is.
std::optional<Shown> Driver::find(std::string_view what) const {
    for (Shown& s : nodes())
        if (s.image == what || s.text == what) return s;
    return std::nullopt;
}

namespace {
// The running scene's layer: every scene layer has tag 100.
stage::Affine sceneLayerTransform() {
    const stage::Scene* scene = stage::director().runningScene();
    if (scene == nullptr) return {};
    for (const auto& child : scene->children())
        if (child->tag() == 100) return child->worldTransform();
    return {};
}
}  // namespace

stage::Point Driver::screenPoint(stage::Point scenePoint) const {
    return sceneLayerTransform().apply(scenePoint);
}

// A reach is a distance, so only the scaling and turning part of the transform applies, without
// its shift: with a = 0.8 and b = 0, a reach of (10, 0) becomes (8, 0).
stage::Point Driver::screenReach(stage::Point sceneReach) const {
    const stage::Affine t = sceneLayerTransform();
    return {t.a * sceneReach.x + t.c * sceneReach.y, t.b * sceneReach.x + t.d * sceneReach.y};
}

std::vector<stage::Event> Driver::takeEvents() { return stage::director().takeEvents(); }

// Only the recording audio can tell its loops; with another kind the list is empty, which then
// does not mean silence.
std::vector<shell::LoopingEffect> Driver::loopingEffects() const {
    const auto* recorded = dynamic_cast<const shell::RecordingAudio*>(&stage::audio());
    return recorded != nullptr ? recorded->loops() : std::vector<shell::LoopingEffect>{};
}

bool Driver::ensureScreen() {
    if (screen_) return true;
    const stage::Size px = stage::platform().view->frameSize();
    const int w = static_cast<int>(px.width), h = static_cast<int>(px.height);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // Naming the driver turns SDL's batching off unless asked for; with it, a frame's draws go to
    // OpenGL together at the present, those of one picture as one.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Built in a local and moved to screen_ only when complete, so a failure frees the parts
    // already made and the next call tries again from the start.
    auto screen = std::make_unique<Screen>();
    keepMesaMapped();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
        (screen->window = SDL_CreateWindow("rehearse", 0, 0, w, h, SDL_WINDOW_HIDDEN)) == nullptr ||
        (screen->renderer = SDL_CreateRenderer(screen->window, -1, SDL_RENDERER_TARGETTEXTURE)) == nullptr ||
        (screen->target = SDL_CreateTexture(screen->renderer, SDL_PIXELFORMAT_ABGR8888,
                                            SDL_TEXTUREACCESS_TARGET, w, h)) == nullptr) {
        // Read before the return destroys the half-built screen, whose clean-up calls SDL again
        // and could change the message.
        error_ = std::string("no renderer: ") + SDL_GetError();
        return false;
    }
    screen->draw = std::make_unique<shell::SdlRenderer>(screen->renderer, machine_->assets(),
                                                        machine_->text(), px.width > 1280);
    screen_ = std::move(screen);
    return true;
}

bool Driver::show() {
    if (!ensureScreen()) return false;
    const stage::Size px = stage::platform().view->frameSize();
    // Off-screen pictures are painted before the frame that may show them. Without renders_,
    // frame() has already taken and dropped earlier passes, so only those still waiting are
    // painted here.
    screen_->draw->paint(stage::takeTargetPasses(), true);
    stage::DrawList list;
    stage::director().drawFrame(list);
    // The target stays bound on return, because shot() reads its pixels from whatever target is
    // current.
    SDL_SetRenderTarget(screen_->renderer, screen_->target);
    SDL_SetRenderDrawColor(screen_->renderer, 0, 0, 0, 255);
    SDL_RenderClear(screen_->renderer);
    screen_->draw->drawFrame(list, static_cast<int>(px.width), static_cast<int>(px.height), true);
    return true;
}

bool Driver::shot(const std::filesystem::path& file) {
    if (!show()) return false;
    const stage::Size px = stage::platform().view->frameSize();
    const int w = static_cast<int>(px.width), h = static_cast<int>(px.height);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_RenderReadPixels(screen_->renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, out->pixels, out->pitch);
    SDL_SetRenderTarget(screen_->renderer, nullptr);
    const bool saved = IMG_SavePNG(out, file.c_str()) == 0;
    SDL_FreeSurface(out);
    if (!saved) error_ = "cannot write " + file.string();
    return saved;
}

namespace {
// Its destructor deletes the folder, so a copy would remove it while the other still used it;
// hence no copying. The process id in the name keeps programs running at the same time apart.
struct ScratchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("glimmerhaven-" + std::to_string(::getpid()));
    ScratchFolder() { std::filesystem::create_directories(path); }
    ~ScratchFolder() {
        // Takes the error as a value, since an exception leaving a destructor would end the
        // program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};
}  // namespace

// The folder is made on the first call and removed at exit. An empty name gives the folder itself,
// which the Driver hands to the machine as its writable folder.
std::filesystem::path scratchFile(std::string_view name) {
    static const ScratchFolder folder;
    return name.empty() ? folder.path : folder.path / name;
}

}  // namespace driver

/*
 * Finds a picture's size from the first 24 bytes of its PNG file and keeps each answer, found or
 * not, under the file name. The first request reads through the asset service and then either
 * reports the file or tells the watcher; later requests end at the cache. The caches, the watcher
 * and the text engine are function-local statics, built on first use and used without a lock, so
 * calls belong on one thread.
 */
#include "stage/images.h"

#include <map>
#include <set>
#include <string>

#include "stage/director.h"
#include "stage/services.h"

namespace stage {
namespace {

// An entry without a size means the file was tried and failed, which differs from having no entry.
// The transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, std::optional<Size>, std::less<>>& sizes() {
    static std::map<std::string, std::optional<Size>, std::less<>> cache;
    return cache;
}

std::set<std::string, std::less<>>& reported() {
    static std::set<std::string, std::less<>> names;
    return names;
}

// Each byte is widened before its shift, so a high first byte cannot run into the sign bit of an
// int. The bytes 0, 0, 4, 0 give 1024.
std::uint32_t bigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The signature and the IHDR chunk's length, type, width and height.
constexpr std::size_t kPngHeader = 24;

// Width and height from the IHDR chunk, which a PNG must start with.
std::optional<Size> readPngSize(const std::vector<std::uint8_t>& bytes) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The length test comes first: the reads below go as far as byte 23.
    if (bytes.size() < kPngHeader || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()))
        return {};
    if (std::string_view(reinterpret_cast<const char*>(&bytes[12]), 4) != "IHDR") return {};
    const auto w = bigEndian(&bytes[16]), h = bigEndian(&bytes[20]);
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return {};
    return Size{static_cast<float>(w), static_cast<float>(h)};
}

class NoText final : public TextEngine {
public:
    // Goes by bytes, not glyphs: 10 bytes at size 20 measure 110 by 24. A character of several
    // UTF-8 bytes counts several times, and a line break adds no height.
    Size measure(const TextStyle& style, std::string_view text) override {
        return {style.size * 0.55f * static_cast<float>(text.size()), style.size * 1.2f};
    }
};

std::unique_ptr<TextEngine>& engine() {
    static std::unique_ptr<TextEngine> e = std::make_unique<NoText>();
    return e;
}

std::function<void(std::string_view)>& watcher() {
    static std::function<void(std::string_view)> w;
    return w;
}

}  // namespace

void setImageWatcher(std::function<void(std::string_view)> w) { watcher() = std::move(w); }

std::optional<Size> imageSize(std::string_view file) {
    auto& cache = sizes();
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    std::optional<Size> size;
    // A scene asks for a hundred sizes as it is built, on the game thread: the header is enough.
    if (auto bytes = assets().readStart(file, kPngHeader)) size = readPngSize(*bytes);
    if (!size)
        reportMissing(file);
    else if (watcher())
        watcher()(file);
    cache.emplace(std::string(file), size);
    return size;
}

// Both sets go together, so a file that was missing before is read again and, if still missing,
// reported again.
void forgetImageSizes() {
    sizes().clear();
    reported().clear();
}

// The reference holds until the next install, which destroys the engine it points to. An engine
// must be in place here, so install needs a non-null one.
TextEngine& textEngine() { return *engine(); }
void install(std::unique_ptr<TextEngine> e) { engine() = std::move(e); }

void reportMissing(std::string_view file) {
    if (file.empty() || reported().contains(file)) return;
    // Entered before the log and the event, so a further report of the same name stops at the test
    // above.
    reported().emplace(file);
    log().error("cannot load " + std::string(file));
    director().record("missing", std::string(file));
}

}  // namespace stage

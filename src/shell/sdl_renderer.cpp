#include "shell/sdl_renderer.h"

#include <SDL_image.h>
#include <SDL_opengl.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <set>
#include <utility>

#include "stage/application.h"
#include "stage/images.h"

namespace shell {
namespace {

constexpr unsigned kEvictAfterFrames = 180;  // three seconds unused
constexpr unsigned kDecoders = 3;            // the game thread and the driver's own keep the rest
// Decoded pixels waiting to become textures hold at most this (or one larger picture alone): two
// full-screen pictures, or one of the castle map's wide ones with the small pictures around it.
constexpr std::size_t kDecodedBound = 8u << 20;
// A frame spends SdlRenderer::kPatience at most waiting for pictures still being decoded and making
// textures of those that are ready: a whole room of pictures takes several frames' worth, which would
// hold the game still if done at once. Most of a popup's pictures arrive within it.
constexpr double kLeastPatience = 0.001;
// Painting a window-sized pass takes software OpenGL several milliseconds: past this, the passes left
// wait for the next frame.
constexpr double kPassTime = 0.006;

double seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

SDL_BlendFactor factor(stage::BlendFactor f) {
    switch (f) {
        case stage::BlendFactor::Zero:
            return SDL_BLENDFACTOR_ZERO;
        case stage::BlendFactor::One:
            return SDL_BLENDFACTOR_ONE;
        case stage::BlendFactor::SrcAlpha:
            return SDL_BLENDFACTOR_SRC_ALPHA;
        case stage::BlendFactor::OneMinusSrcAlpha:
            return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        case stage::BlendFactor::DstAlpha:
            return SDL_BLENDFACTOR_DST_ALPHA;
        case stage::BlendFactor::OneMinusDstAlpha:
            return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
    }
    return SDL_BLENDFACTOR_ONE;
}

void premultiply(SDL_Surface* s) {
    auto* row = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y, row += s->pitch) {
        for (int x = 0; x < s->w; ++x) {
            std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
            const unsigned a = p[3];
            p[0] = static_cast<std::uint8_t>(p[0] * a / 255);
            p[1] = static_cast<std::uint8_t>(p[1] * a / 255);
            p[2] = static_cast<std::uint8_t>(p[2] * a / 255);
        }
    }
}

SDL_Surface* toPremultipliedRgba(SDL_Surface* loaded) {
    if (loaded == nullptr) return nullptr;
    // A PNG with an alpha channel is decoded in this byte order already: its pixels are premultiplied
    // where they lie, as a copy of a whole picture more at a time would raise the peak of memory.
    if (loaded->format->format == SDL_PIXELFORMAT_ABGR8888 && !SDL_HasColorKey(loaded)) {
        premultiply(loaded);
        return loaded;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (rgba != nullptr) premultiply(rgba);
    return rgba;
}

// The premultiplied colour of a picture that is one colour all over (a shade laid over the screen).
std::optional<stage::Color> singleColour(const SDL_Surface* s) {
    const auto* first = static_cast<const std::uint32_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[x] != *first) return std::nullopt;
    }
    const auto* p = static_cast<const std::uint8_t*>(s->pixels);
    return stage::Color{p[0], p[1], p[2], p[3]};
}

// Pictures with clear margins are drawn as the part that has pixels, when that saves this share of
// their area: software OpenGL pays for every pixel of a quad, clear or not.
constexpr double kTrimWhenSaving = 0.2;

// Crops a premultiplied picture to its pixels that are not clear, with a clear pixel of margin left
// around them so that filtering at the edge reads what it read in the whole. Tells the part kept
// and whether every pixel is opaque.
void trimClear(SDL_Surface*& s, Trim& trim, bool& opaque) {
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    opaque = true;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            const std::uint8_t a = row[static_cast<std::ptrdiff_t>(x) * 4 + 3];
            if (a != 255) opaque = false;
            if (a == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return;  // all clear: one colour, taken before
    x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1);
    x1 = std::min(s->w, x1 + 2), y1 = std::min(s->h, y1 + 2);
    const double kept = static_cast<double>(x1 - x0) * (y1 - y0) / (static_cast<double>(s->w) * s->h);
    if (kept > 1 - kTrimWhenSaving) return;
    SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, x1 - x0, y1 - y0, 32, s->format->format);
    if (part == nullptr) return;
    for (int y = y0; y < y1; ++y)
        std::memcpy(
            static_cast<std::uint8_t*>(part->pixels) + static_cast<std::ptrdiff_t>(y - y0) * part->pitch,
            static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch +
                static_cast<std::ptrdiff_t>(x0) * 4,
            static_cast<std::size_t>(x1 - x0) * 4);
    const auto w = static_cast<float>(s->w), h = static_cast<float>(s->h);
    trim = {static_cast<float>(x0) / w, static_cast<float>(y0) / h, static_cast<float>(x1) / w,
            static_cast<float>(y1) / h};
    SDL_FreeSurface(s);
    s = part;
}

// SDL's OpenGL renderers keep a framebuffer for each size of target and leave the last texture
// drawn into attached to it, which the driver then keeps alive after the texture is destroyed: a
// target's memory held for every size that scenes ever used. The texture is detached first.
void destroyTarget(SDL_Renderer* renderer, SDL_Texture* target) {
    SDL_RendererInfo info{};
    const bool gl = SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr &&
                    (std::strcmp(info.name, "opengl") == 0 || std::strcmp(info.name, "opengles2") == 0);
    const auto attach = gl ? reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DEXTPROC>(SDL_GL_GetProcAddress(
                                 std::strcmp(info.name, "opengl") == 0 ? "glFramebufferTexture2DEXT"
                                                                       : "glFramebufferTexture2D"))
                           : nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    if (previous == target) previous = nullptr;
    if (attach != nullptr && SDL_SetRenderTarget(renderer, target) == 0) {
        attach(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, 0, 0);
        SDL_SetRenderTarget(renderer, previous);
    }
    SDL_DestroyTexture(target);
}

// A vertex a share of the way from a to b.
SDL_Vertex between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    const auto mix = [t](float x, float y) { return x + (y - x) * t; };
    const auto mixByte = [&mix](Uint8 x, Uint8 y) {
        return static_cast<Uint8>(std::lround(mix(static_cast<float>(x), static_cast<float>(y))));
    };
    return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
            {mixByte(a.color.r, b.color.r), mixByte(a.color.g, b.color.g), mixByte(a.color.b, b.color.b),
             mixByte(a.color.a, b.color.a)},
            {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

// Whether the blend reads the alpha already drawn where it draws.
bool readsDestinationAlpha(stage::BlendFunc blend) {
    const auto reads = [](stage::BlendFactor f) {
        return f == stage::BlendFactor::DstAlpha || f == stage::BlendFactor::OneMinusDstAlpha;
    };
    return reads(blend.src) || reads(blend.dst);
}

// Whether a clear pixel drawn with the blend leaves what lies under it as it was.
bool keepsUnderClear(stage::BlendFunc blend) {
    return blend.dst == stage::BlendFactor::One || blend.dst == stage::BlendFactor::OneMinusSrcAlpha;
}

// The part of a target of w x h pixels that holds what it held and what triangles drawn into it
// may have painted: their bounds, with a pixel more for filtering at the edge.
Trim grownBy(const Trim& part, const std::vector<SDL_Vertex>& triangles, int w, int h) {
    if (triangles.empty()) return part;
    float x0 = static_cast<float>(w), y0 = static_cast<float>(h), x1 = 0, y1 = 0;
    for (const SDL_Vertex& v : triangles) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    const auto u = [w](float x) { return std::clamp(x / static_cast<float>(w), 0.0f, 1.0f); };
    const auto v = [h](float y) { return std::clamp(y / static_cast<float>(h), 0.0f, 1.0f); };
    const Trim drawn{u(std::floor(x0) - 1), v(std::floor(y0) - 1), u(std::ceil(x1) + 1),
                     v(std::ceil(y1) + 1)};
    if (drawn.empty()) return part;
    if (part.empty()) return drawn;
    return {std::min(part.u0, drawn.u0), std::min(part.v0, drawn.v0), std::max(part.u1, drawn.u1),
            std::max(part.v1, drawn.v1)};
}

// Whether triangles leave every pixel as it was: none has area on the screen (a node at scale 0, a
// picture cut to nothing, one waiting off the screen), or all are clear under a blend that then keeps
// what lies under them.
bool drawsNothing(const std::vector<SDL_Vertex>& triangles, stage::BlendFunc blend, float width,
                  float height) {
    const auto beyond = [&triangles](auto past) { return std::ranges::all_of(triangles, past); };
    if (beyond([](const SDL_Vertex& v) { return v.position.x <= 0; }) ||
        beyond([width](const SDL_Vertex& v) { return v.position.x >= width; }) ||
        beyond([](const SDL_Vertex& v) { return v.position.y <= 0; }) ||
        beyond([height](const SDL_Vertex& v) { return v.position.y >= height; }))
        return true;
    const auto flat = [&triangles](std::size_t i) {
        const SDL_FPoint a = triangles[i].position, b = triangles[i + 1].position,
                         c = triangles[i + 2].position;
        return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) < 1e-6f;
    };
    bool allFlat = true;
    for (std::size_t i = 0; i + 2 < triangles.size() && allFlat; i += 3) allFlat = flat(i);
    if (allFlat) return true;
    return keepsUnderClear(blend) && std::ranges::all_of(triangles, [](const SDL_Vertex& v) {
               return v.color.r == 0 && v.color.g == 0 && v.color.b == 0 && v.color.a == 0;
           });
}

// The area of the screen that triangles' bounds cover.
double shownArea(const std::vector<SDL_Vertex>& triangles, float width, float height) {
    float x0 = width, y0 = height, x1 = 0, y1 = 0;
    for (const SDL_Vertex& v : triangles) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    const float w = std::min(x1, width) - std::max(x0, 0.0f), h = std::min(y1, height) - std::max(y0, 0.0f);
    return w > 0 && h > 0 ? static_cast<double>(w) * h : 0.0;
}

// An underlay costs a copy of the screen each frame: it is kept where the calls it replaces paint
// at least this many screens' worth.
constexpr double kUnderlayWorth = 1.5;
// Frames whose lower calls are the same as the last frame's before they are painted into one.
constexpr int kUnderlaySettles = 3;

}  // namespace

namespace {

// Cuts a convex polygon, over which position and colour are affine in the texture coordinates, to
// the part `t` of the picture, and gives the rest texture coordinates over that part.
void cutPolygon(std::vector<SDL_Vertex>& polygon, const Trim& t, bool cropped) {
    // Each edge of the part, as the side kept: which coordinate, its bound, and whether above it.
    const struct {
        bool v;
        float bound;
        bool above;
    } sides[] = {{false, t.u0, true}, {false, t.u1, false}, {true, t.v0, true}, {true, t.v1, false}};
    std::vector<SDL_Vertex> next;
    for (const auto& side : sides) {
        const auto coordinate = [&side](const SDL_Vertex& p) {
            return side.v ? p.tex_coord.y : p.tex_coord.x;
        };
        const auto inside = [&](const SDL_Vertex& p) {
            return side.above ? coordinate(p) >= side.bound : coordinate(p) <= side.bound;
        };
        next.clear();
        for (std::size_t k = 0; k < polygon.size(); ++k) {
            const SDL_Vertex &a = polygon[k], &b = polygon[(k + 1) % polygon.size()];
            if (inside(a)) next.push_back(a);
            if (inside(a) != inside(b))
                next.push_back(between(a, b, (side.bound - coordinate(a)) / (coordinate(b) - coordinate(a))));
        }
        polygon.swap(next);
        if (polygon.empty()) return;
    }
    if (!cropped) return;
    // Rounding may leave a coordinate a hair outside the part, which SDL refuses.
    for (SDL_Vertex& p : polygon) {
        p.tex_coord.x = std::clamp((p.tex_coord.x - t.u0) / (t.u1 - t.u0), 0.0f, 1.0f);
        p.tex_coord.y = std::clamp((p.tex_coord.y - t.v0) / (t.v1 - t.v0), 0.0f, 1.0f);
    }
}

// Whether six vertices are a quad as the draw list makes one, two triangles (a, b, c) and (a, c, d)
// over a parallelogram: then position and colour are affine over the whole of it.
bool isParallelogram(const SDL_Vertex* q) {
    const auto near = [](float x, float y) { return std::abs(x - y) < 1e-3f; };
    const auto same = [&near](const SDL_Vertex& a, const SDL_Vertex& b) {
        return near(a.position.x, b.position.x) && near(a.position.y, b.position.y) &&
               near(a.tex_coord.x, b.tex_coord.x) && near(a.tex_coord.y, b.tex_coord.y);
    };
    if (!same(q[0], q[3]) || !same(q[2], q[4])) return false;
    const SDL_Vertex &a = q[0], &b = q[1], &c = q[2], &d = q[5];
    return near(a.position.x + c.position.x, b.position.x + d.position.x) &&
           near(a.position.y + c.position.y, b.position.y + d.position.y) &&
           near(a.tex_coord.x + c.tex_coord.x, b.tex_coord.x + d.tex_coord.x) &&
           near(a.tex_coord.y + c.tex_coord.y, b.tex_coord.y + d.tex_coord.y);
}

}  // namespace

void cutToTrim(std::vector<SDL_Vertex>& triangles, const Trim& t, bool cropped) {
    // Within a triangle, position and colour are affine in the texture coordinates, so cutting it in
    // texture space and carrying the rest along is exact. A quad is cut whole and stays two
    // triangles over a rectangle, which software OpenGL fills much faster than any other shape.
    std::vector<SDL_Vertex> out, polygon;
    const bool quad = triangles.size() == 6 && isParallelogram(triangles.data());
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        if (quad)
            polygon = {triangles[0], triangles[1], triangles[2], triangles[5]};
        else
            polygon.assign(triangles.begin() + static_cast<std::ptrdiff_t>(i),
                           triangles.begin() + static_cast<std::ptrdiff_t>(i) + 3);
        cutPolygon(polygon, t, cropped);
        for (std::size_t k = 1; k + 1 < polygon.size(); ++k)
            out.insert(out.end(), {polygon[0], polygon[k], polygon[k + 1]});
        if (quad) break;
    }
    triangles.swap(out);
}

std::size_t decodedBytes(const std::vector<std::uint8_t>& png) {
    // The signature, then the header chunk's length and name, then its width and height.
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (png.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), png.begin()) ||
        !std::equal(png.begin() + 12, png.begin() + 16, "IHDR"))
        return 0;
    const auto word = [&png](std::size_t at) {
        return std::uint32_t{png[at]} << 24 | std::uint32_t{png[at + 1]} << 16 |
               std::uint32_t{png[at + 2]} << 8 | png[at + 3];
    };
    // A damaged header claims a size nothing decodes to; it is not allowed to claim more than this.
    constexpr std::uint32_t kMost = 1u << 15;
    return std::size_t{std::min(word(16), kMost)} * std::min(word(20), kMost) * 4;
}

SDL_Surface* decodePremultiplied(const std::vector<std::uint8_t>& png) {
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    SDL_Surface* loaded = IMG_LoadPNG_RW(rw);  // unlike the other loaders, it leaves the stream open
    if (rw != nullptr) SDL_RWclose(rw);
    return toPremultipliedRgba(loaded);
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const FileAssets& assets, TtfText& text, bool highDensity)
    : renderer_(renderer),
      assets_(assets),
      text_(text),
      highDensity_(highDensity),
      budget_(std::make_shared<PixelBudget>(kDecodedBound)),
      decoder_(std::make_unique<WorkQueue>(kDecoders)) {
    stage::setImageWatcher([this](std::string_view image) { prefetch(image); });
    stage::platform().emptyTextureCache = [this] { evictUnused(true); };
}

SdlRenderer::~SdlRenderer() {
    stage::setImageWatcher(nullptr);
    stage::platform().emptyTextureCache = nullptr;
    budget_->close();  // a decoder waiting for room goes on, and is finished
    decoder_.reset();  // pictures not yet begun are dropped, and their futures broken
    dropUnderlay();
    for (auto& [id, t] : targets_) SDL_DestroyTexture(t.texture);
    for (auto* map : {&pictures_, &texts_})
        for (auto& [name, p] : *map) release(p);
}

void SdlRenderer::prefetch(std::string_view image) {
    if (pictures_.contains(image)) return;
    std::string name(image);
    std::string dense = highDensity_ && assets_.exists("2x/" + name) ? "2x/" + name : name;
    const FileAssets* assets = &assets_;
    Picture p;
    p.lastUsed = frame_;  // a picture asked for and never drawn is freed like one no longer drawn
    auto job = std::make_shared<std::packaged_task<Decoded()>>([assets, dense, budget = budget_] {
        Decoded d;
        auto bytes = assets->read(dense);
        if (!bytes) return d;
        const std::size_t room = decodedBytes(*bytes);
        budget->take(room);
        SDL_Surface* s = decodePremultiplied(*bytes);
        bytes.reset();
        if (s != nullptr && (d.solid = singleColour(s))) {
            SDL_FreeSurface(s);
            s = nullptr;
        }
        if (s != nullptr) trimClear(s, d.trim, d.opaque);
        const std::size_t held = s == nullptr ? 0 : static_cast<std::size_t>(s->pitch) * s->h;
        budget->resize(room, held);
        if (s != nullptr)
            d.surface.reset(s, [budget, held](SDL_Surface* freed) {
                SDL_FreeSurface(freed);
                budget->give(held);
            });
        SDL_TLSCleanup();  // a failed decode leaves SDL's message on this thread, not SDL's own
        return d;
    });
    p.pixels = job->get_future().share();
    decoder_->post([job] { (*job)(); });
    decoding_.push_back(name);
    pictures_.emplace(std::move(name), std::move(p));
}

SdlRenderer::Picture& SdlRenderer::entry(std::string_view image) {
    auto it = pictures_.find(image);
    if (it == pictures_.end()) {
        prefetch(image);
        it = pictures_.find(image);
    }
    return it->second;
}

const SdlRenderer::Picture* SdlRenderer::picture(const stage::DrawItem& item) {
    Picture& p = entry(item.key);
    p.lastUsed = frame_;
    if (p.pixels.valid()) {
        // Past the frame's time, even a decoded picture waits for the next frame to become a texture.
        const double left = waitUntil_ - seconds();
        const auto patience = std::chrono::duration<double>(std::max(0.0, left));
        if (blocking_) {
            awaitPixels(p);
        } else if (left <= 0 || p.pixels.wait_for(patience) != std::future_status::ready) {
            complete_ = false;
            return nullptr;
        }
        upload(item.key, p);
    }
    p.drawn = true;
    return p.missing ? nullptr : &p;
}

void SdlRenderer::upload(std::string_view name, Picture& p) {
    const Decoded d = p.pixels.get();
    p.pixels = {};
    p.solid = d.solid;
    p.trim = d.trim;
    p.opaque = d.opaque;
    ++made_;
    if (d.surface != nullptr) {
        p.texture = SDL_CreateTextureFromSurface(renderer_, d.surface.get());
    } else if (!d.solid) {
        stage::reportMissing(name);
        p.missing = true;
    }
}

int SdlRenderer::uploadDecoded(double until, bool insist) {
    // While a decoder waits for room, a frame that has made no texture makes one however late it is:
    // only textures free the room, and frames that are always late would leave it waiting for ever.
    bool owed = (insist || made_ == madeBefore_) && budget_->waiting();
    int made = 0;
    std::erase_if(decoding_, [&](const std::string& name) {
        const auto it = pictures_.find(name);
        if (it == pictures_.end() || !it->second.pixels.valid()) return true;  // freed, or drawn already
        if ((seconds() > until && !owed) ||
            it->second.pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        upload(name, it->second);
        owed = false;
        ++made;
        return true;
    });
    return made;
}

void SdlRenderer::awaitPixels(const Picture& p) {
    while (p.pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        // A decoder waiting for room may be what this picture waits for: the decoded ones before it
        // become textures.
        if (budget_->waiting() && uploadDecoded(-1, true) > 0) continue;
        p.pixels.wait_for(std::chrono::milliseconds(2));
    }
}

void SdlRenderer::release(const Picture& p) {
    if (p.texture == nullptr) return;
    SDL_DestroyTexture(p.texture);
    ++textures_;
}

const SdlRenderer::Picture* SdlRenderer::textPicture(const stage::DrawItem& item, float pixelScale) {
    const stage::TextStyle& st = *item.style;
    const std::string key = fmt::format("{}|{}|{}|{}|{}|{}", st.font, st.size, st.boxWidth,
                                        static_cast<int>(st.align), pixelScale, item.key);
    auto [it, fresh] = texts_.try_emplace(key);
    Picture& p = it->second;
    p.lastUsed = frame_;
    p.drawn = true;
    if (fresh) {
        if (SDL_Surface* s = text_.render(st, item.key, pixelScale)) {
            SDL_Surface* rgba = toPremultipliedRgba(s);
            if (rgba != nullptr) {
                p.texture = SDL_CreateTextureFromSurface(renderer_, rgba);
                SDL_FreeSurface(rgba);
            }
        }
    }
    return &p;
}

SDL_BlendMode SdlRenderer::blendMode(stage::BlendFunc f) {
    return SDL_ComposeCustomBlendMode(factor(f.src), factor(f.dst), SDL_BLENDOPERATION_ADD, factor(f.src),
                                      factor(f.dst), SDL_BLENDOPERATION_ADD);
}

SdlRenderer::Target* SdlRenderer::target(const std::string& id, stage::Size size) {
    if (auto it = targets_.find(id); it != targets_.end()) return it->second.texture ? &it->second : nullptr;
    const float density = highDensity_ ? 2.0f : 1.0f;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET,
                                       std::max(1, static_cast<int>(size.width * density)),
                                       std::max(1, static_cast<int>(size.height * density)));
    if (t != nullptr) {
        SDL_SetTextureBlendMode(t, blendMode(stage::blend::normal));
        SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, t);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderClear(renderer_);
        SDL_SetRenderTarget(renderer_, previous);
    }
    Target& made = targets_[id];
    made.texture = t;
    return t ? &made : nullptr;
}

bool SdlRenderer::save(SDL_Texture* target, const std::string& file) {
    int w = 0, h = 0;
    SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (out == nullptr) return false;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    const bool read =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, out->pixels, out->pitch) == 0;
    SDL_SetRenderTarget(renderer_, previous);
    // The target holds premultiplied colour; a PNG holds it straight.
    auto* row = static_cast<std::uint8_t*>(out->pixels);
    for (int y = 0; y < h; ++y, row += out->pitch) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
            if (p[3] != 0 && p[3] != 255)
                for (int c = 0; c < 3; ++c)
                    p[c] = static_cast<std::uint8_t>(std::min(255, p[c] * 255 / p[3]));
        }
    }
    const bool written = read && IMG_SavePNG(out, file.c_str()) == 0;
    SDL_FreeSurface(out);
    return written;
}

bool SdlRenderer::ready(const stage::TargetPass& pass) {
    bool all = true;
    for (const stage::DrawItem& item : pass.list.items()) {
        if (item.source != stage::DrawItem::Source::Image) continue;
        const Picture& p = entry(item.key);
        if (p.pixels.valid() && p.pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            all = false;  // goes on, so that the pass's other pictures are decoded meanwhile
    }
    return all;
}

void SdlRenderer::paintPass(const stage::TargetPass& pass) {
    Target* target = this->target(pass.target, pass.size);
    if (target == nullptr) {
        if (pass.saved) pass.saved(false);
        return;
    }
    if (!pass.saveAs.empty()) {
        const bool written = save(target->texture, pass.saveAs);
        if (pass.saved) pass.saved(written);
        return;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(target->texture, nullptr, nullptr, &w, &h);
    SDL_SetRenderTarget(renderer_, target->texture);
    ++textures_;
    if (pass.clears) {
        const stage::Color c = pass.clearColor;
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(c.r * c.a / 255),
                               static_cast<Uint8>(c.g * c.a / 255), static_cast<Uint8>(c.b * c.a / 255), c.a);
        SDL_RenderClear(renderer_);
        target->painted = c.a == 0 ? Trim::none() : Trim{};
    }
    lay(pass.list, w, h, pass.size);
    submit(0, calls_.calls.size());
    target->painted = grownBy(target->painted, calls_.vertices, w, h);
}

void SdlRenderer::paint(std::vector<stage::TargetPass> passes, bool whole) {
    for (const std::string& id : stage::takeReleasedTargets()) {
        // Passes still waiting for it would paint a picture that nothing shows; a file asked for is written.
        std::erase_if(waiting_, [&id](const stage::TargetPass& p) { return p.target == id && !p.saved; });
        if (auto it = targets_.find(id); it != targets_.end()) {
            if (it->second.texture != nullptr) destroyTarget(renderer_, it->second.texture);
            targets_.erase(it);
            ++textures_;
        }
    }
    waiting_.insert(waiting_.end(), std::make_move_iterator(passes.begin()),
                    std::make_move_iterator(passes.end()));
    // Passes keep their order, as a later one may draw what an earlier one painted, or save it.
    if (waiting_.empty() || !(whole || ready(waiting_.front()))) return;
    // A pass is painted once, with every picture it draws.
    blocking_ = true;
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    const double until = seconds() + kPassTime;
    do {
        // A call-back may queue passes of its own: they arrive with the next call.
        const stage::TargetPass pass = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        paintPass(pass);
        SDL_RenderFlush(renderer_);  // the pass's work is done now, so that its time is known
    } while (!waiting_.empty() && (whole || (seconds() < until && ready(waiting_.front()))));
    SDL_SetRenderTarget(renderer_, screen);
    blocking_ = false;
}

void SdlRenderer::uploadAhead(double time) {
    madeBefore_ = made_;
    uploadDecoded(seconds() + time);
}

bool SdlRenderer::prepare(const stage::DrawList& list, double ahead) {
    const double start = seconds();
    // A frame that has little time left waits less for its own pictures too: those missing show a
    // frame later.
    waitUntil_ = start + std::clamp(ahead, kLeastPatience, kPatience);
    prepared_ = true;
    madeBefore_ = made_;
    bool all = !passesWaiting();
    for (const stage::DrawItem& item : list.items()) {
        if (item.source != stage::DrawItem::Source::Image) continue;
        Picture& p = entry(item.key);
        p.lastUsed = frame_;
        if (!p.pixels.valid()) continue;
        const double left = waitUntil_ - seconds();
        if (left > 0 && p.pixels.wait_for(std::chrono::duration<double>(left)) == std::future_status::ready)
            upload(item.key, p);
        else
            all = false;
    }
    uploadDecoded(start + ahead);
    return all;
}

void SdlRenderer::waitForDecoding(double seconds) {
    // Only waits: a picture waiting for room in the decoders' bound gets it from the frames' textures.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (const std::string& name : decoding_) {
        const auto it = pictures_.find(name);
        if (it != pictures_.end() && it->second.pixels.valid() &&
            it->second.pixels.wait_until(until) != std::future_status::ready)
            return;
    }
}

void SdlRenderer::drawFrame(const stage::DrawList& list, int widthPx, int heightPx, bool whole) {
    if (whole && passesWaiting()) paint({}, true);
    ++frame_;
    // A target whose passes wait for their pictures is not yet what the frame should show.
    complete_ = !passesWaiting();
    if (!std::exchange(prepared_, false)) waitUntil_ = seconds() + kPatience, madeBefore_ = made_;
    blocking_ = whole;
    draws_ = 0;
    lay(list, widthPx, heightPx, {1024, 768});
    submitToScreen(widthPx, heightPx);
    frameDraws_ = draws_;
    // What time is left goes to the pictures that the next frames will want.
    uploadDecoded(waitUntil_);
    blocking_ = false;
}

SdlRenderer::Source SdlRenderer::sourceOf(const stage::DrawItem& item, float pixelScale) {
    Source from;
    switch (item.source) {
        case stage::DrawItem::Source::Image:
            if (const Picture* p = picture(item)) {
                from.texture = p->texture;
                from.part = &p->trim;
                from.opaque = p->opaque;
                if (p->solid) from.by = *p->solid, from.solid = true;
            }
            break;
        case stage::DrawItem::Source::Text:
            from.texture = textPicture(item, pixelScale)->texture;
            from.by = item.style->color;
            from.by.a = 255;  // the text's own pixels carry its alpha
            break;
        case stage::DrawItem::Source::Target: {
            const auto it = targets_.find(item.key);
            if (it == targets_.end()) break;
            from.texture = it->second.texture;
            // A target is mostly clear where passes have painted little, as a canvas yet to be painted
            // is; what is drawn clear leaves the screen as it was.
            if (keepsUnderClear(item.blend)) from.part = &it->second.painted, from.cropped = false;
            break;
        }
        case stage::DrawItem::Source::Solid:
            from.solid = true;
            break;
    }
    return from;
}

void SdlRenderer::lay(const stage::DrawList& list, int widthPx, int heightPx, stage::Size logical) {
    const float kx = static_cast<float>(widthPx) / logical.width,
                ky = static_cast<float>(heightPx) / logical.height;
    const auto& vertices = list.vertices();
    calls_.clear();
    for (const stage::DrawItem& item : list.items()) {
        const Source from = sourceOf(item, static_cast<float>(heightPx) / logical.height);
        const stage::Color by = from.by;
        if (from.texture == nullptr && !from.solid) continue;
        scratch_.clear();
        for (unsigned i = item.first; i < item.first + item.count; ++i) {
            const stage::Vertex& v = vertices[i];
            const auto times = [](unsigned char a, unsigned char b) {
                return static_cast<Uint8>(a * b / 255);
            };
            scratch_.push_back({{v.x * kx, (logical.height - v.y) * ky},
                                {times(v.color.r, by.r), times(v.color.g, by.g), times(v.color.b, by.b),
                                 times(v.color.a, by.a)},
                                {v.u, v.v}});
        }
        if (from.part != nullptr && from.part->empty()) continue;
        if (from.part != nullptr && !from.part->whole()) cutToTrim(scratch_, *from.part, from.cropped);
        if (drawsNothing(scratch_, item.blend, static_cast<float>(widthPx), static_cast<float>(heightPx)))
            continue;
        // An opaque picture laid over at full strength hides what is under it: no need to read that.
        const bool covers =
            from.opaque && item.blend == stage::blend::normal &&
            std::ranges::all_of(scratch_, [](const SDL_Vertex& v) { return v.color.a == 255; });
        calls_.readsDestinationAlpha |= readsDestinationAlpha(item.blend);
        batch(from.texture, covers ? SDL_BLENDMODE_NONE : blendMode(item.blend),
              shownArea(scratch_, static_cast<float>(widthPx), static_cast<float>(heightPx)));
    }
}

void SdlRenderer::batch(SDL_Texture* texture, SDL_BlendMode mode, double area) {
    auto& calls = calls_.calls;
    if (calls.empty() || calls.back().texture != texture || calls.back().mode != mode)
        calls.push_back({texture, mode, calls_.vertices.size(), 0, 0});
    calls.back().count += scratch_.size();
    calls.back().area += area;
    calls_.vertices.insert(calls_.vertices.end(), scratch_.begin(), scratch_.end());
}

void SdlRenderer::submit(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        const Call& c = calls_.calls[i];
        if (c.texture != nullptr)
            SDL_SetTextureBlendMode(c.texture, c.mode);
        else
            SDL_SetRenderDrawBlendMode(renderer_, c.mode);
        SDL_RenderGeometry(renderer_, c.texture, calls_.vertices.data() + c.first, static_cast<int>(c.count),
                           nullptr, 0);
        ++draws_;
    }
}

void SdlRenderer::Calls::clear() {
    calls.clear();
    vertices.clear();
    readsDestinationAlpha = false;
}

std::size_t SdlRenderer::Calls::sameStart(const Calls& other) const {
    const auto same = [this, &other](const Call& a, const Call& b) {
        return a.texture == b.texture && a.mode == b.mode && a.count == b.count &&
               std::memcmp(vertices.data() + a.first, other.vertices.data() + b.first,
                           a.count * sizeof(SDL_Vertex)) == 0;
    };
    const auto [mine, theirs] = std::ranges::mismatch(calls, other.calls, same);
    return static_cast<std::size_t>(mine - calls.begin());
}

void SdlRenderer::keepUnderlays(bool keep) {
    underlays_ = keep;
    if (!keep) dropUnderlay();
}

void SdlRenderer::submitToScreen(int widthPx, int heightPx) {
    underlaid_ = 0;
    // A blend that reads the destination's alpha would read the copy's, not the screen's own.
    if (underlays_ && !calls_.readsDestinationAlpha) {
        if (underlayHolds(widthPx, heightPx)) {
            underlaid_ = underlay_.holds.calls.size();
        } else {
            // Calls that the last few frames drew the same, with the same textures, are likely to stay
            // so (a target being painted changes every frame): worth one copy when they paint more
            // than the copy does. Painting the underlay costs a frame that copy more, so not in the
            // first frames of a change, which often still have pictures to upload.
            const std::size_t same = lastShownTextures_ == textures_ ? calls_.sameStart(lastShown_) : 0;
            double area = 0;
            for (std::size_t i = 0; i < same; ++i) area += calls_.calls[i].area;
            underlay_.holds.clear();
            settled_ = area >= kUnderlayWorth * widthPx * heightPx ? settled_ + 1 : 0;
            if (settled_ >= kUnderlaySettles && makeUnderlay(same, widthPx, heightPx)) underlaid_ = same;
        }
    }
    if (underlaid_ > 0) {
        underlay_.lastUsed = frame_;
        SDL_SetTextureBlendMode(underlay_.texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, underlay_.texture, nullptr, nullptr);
        ++draws_;
    }
    submit(underlaid_, calls_.calls.size());
    std::swap(lastShown_, calls_);
    lastShownTextures_ = textures_;
}

bool SdlRenderer::underlayHolds(int widthPx, int heightPx) const {
    const Underlay& u = underlay_;
    return u.texture != nullptr && !u.holds.calls.empty() && u.width == widthPx && u.height == heightPx &&
           u.textures == textures_ && u.holds.sameStart(calls_) == u.holds.calls.size();
}

bool SdlRenderer::makeUnderlay(std::size_t count, int widthPx, int heightPx) {
    Underlay& u = underlay_;
    if (u.texture == nullptr || u.width != widthPx || u.height != heightPx) {
        dropUnderlay();
        u.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, widthPx,
                                      heightPx);
        if (u.texture == nullptr) return false;
        // Pixel for pixel: each screen pixel takes its own texel, whatever the renderer's filtering.
        SDL_SetTextureScaleMode(u.texture, SDL_ScaleModeNearest);
        u.width = widthPx, u.height = heightPx;
    }
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, u.texture) != 0) return false;
    // As the screen is cleared before its frame.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    submit(0, count);
    SDL_SetRenderTarget(renderer_, screen);
    u.holds.calls.assign(calls_.calls.begin(), calls_.calls.begin() + static_cast<std::ptrdiff_t>(count));
    const Call& last = calls_.calls[count - 1];
    u.holds.vertices.assign(calls_.vertices.begin(),
                            calls_.vertices.begin() + static_cast<std::ptrdiff_t>(last.first + last.count));
    u.textures = textures_;
    return true;
}

void SdlRenderer::dropUnderlay() {
    if (underlay_.texture != nullptr) destroyTarget(renderer_, underlay_.texture);
    underlay_ = {};
}

std::size_t SdlRenderer::textureBytes() const {
    std::size_t total = 0;
    const auto add = [&total](SDL_Texture* t) {
        int w = 0, h = 0;
        if (t != nullptr && SDL_QueryTexture(t, nullptr, nullptr, &w, &h) == 0)
            total += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    };
    for (const auto* map : {&pictures_, &texts_})
        for (const auto& [name, p] : *map) add(p.texture);
    for (const auto& [id, t] : targets_) add(t.texture);
    add(underlay_.texture);
    return total;
}

void SdlRenderer::sceneChanged() {
    dropUnderlay();
    text_.sceneChanged();
    for (auto* map : {&pictures_, &texts_}) {
        std::erase_if(*map, [this](auto& entry) {
            const Picture& p = entry.second;
            if (!p.drawn || p.lastUsed == frame_ || p.texture == nullptr) return false;
            release(p);
            return true;
        });
    }
}

void SdlRenderer::keepOnly(const stage::DrawList& list) {
    dropUnderlay();
    text_.sceneChanged();
    std::set<std::string_view> wanted;
    for (const stage::DrawItem& item : list.items())
        if (item.source == stage::DrawItem::Source::Image) wanted.insert(item.key);
    std::erase_if(pictures_, [this, &wanted](auto& entry) {
        const Picture& p = entry.second;
        // Pictures asked for and not yet drawn (the new scene's hidden nodes and popups) stay.
        if (p.texture == nullptr || !p.drawn || wanted.contains(entry.first)) return false;
        release(p);
        return true;
    });
}

void SdlRenderer::evictUnused(bool allButCurrent) {
    const unsigned keep = allButCurrent ? 0 : kEvictAfterFrames;
    if (frame_ - underlay_.lastUsed > keep) dropUnderlay();
    if (allButCurrent) text_.closeFonts();
    for (auto* map : {&pictures_, &texts_}) {
        for (auto it = map->begin(); it != map->end();) {
            Picture& p = it->second;
            const bool decoding =
                p.pixels.valid() && p.pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
            if (frame_ - p.lastUsed > keep && !decoding && !p.missing) {
                release(p);
                it = map->erase(it);  // with its decoded pixels, if they never became a texture
            } else {
                ++it;
            }
        }
    }
}

}  // namespace shell

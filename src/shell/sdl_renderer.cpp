#include "shell/sdl_renderer.h"

#include <SDL_image.h>

#include <fmt/format.h>
#include <cmath>

#include "stage/application.h"
#include "stage/images.h"

namespace shell {
namespace {

constexpr unsigned kEvictAfterFrames = 180;  // three seconds unused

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
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (rgba != nullptr) premultiply(rgba);
    return rgba;
}

}  // namespace

SDL_Surface* decodePremultiplied(const std::vector<std::uint8_t>& png) {
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    SDL_Surface* loaded = IMG_LoadPNG_RW(rw);  // unlike the other loaders, it leaves the stream open
    if (rw != nullptr) SDL_RWclose(rw);
    return toPremultipliedRgba(loaded);
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const FileAssets& assets, TtfText& text, bool highDensity)
    : renderer_(renderer), assets_(assets), text_(text), highDensity_(highDensity) {
    stage::setImageWatcher([this](std::string_view image) { prefetch(image); });
    stage::platform().emptyTextureCache = [this] { evictUnused(true); };
}

SdlRenderer::~SdlRenderer() {
    stage::setImageWatcher(nullptr);
    stage::platform().emptyTextureCache = nullptr;
    for (auto& [id, t] : targets_) SDL_DestroyTexture(t);
    for (auto* map : {&pictures_, &texts_}) {
        for (auto& [name, p] : *map) {
            if (p.texture != nullptr)
                SDL_DestroyTexture(p.texture);
            else if (p.pixels.valid())
                SDL_FreeSurface(p.pixels.get());
        }
    }
}

void SdlRenderer::prefetch(std::string_view image) {
    if (pictures_.contains(image)) return;
    std::string name(image);
    std::string dense = highDensity_ && assets_.exists("2x/" + name) ? "2x/" + name : name;
    const FileAssets* assets = &assets_;
    Picture p;
    p.pixels = std::async(std::launch::async, [assets, dense] {
                   auto bytes = assets->read(dense);
                   SDL_Surface* pixels = bytes ? decodePremultiplied(*bytes) : nullptr;
                   SDL_TLSCleanup();  // a failed decode leaves SDL's message on this thread, not SDL's own
                   return pixels;
               }).share();
    pictures_.emplace(std::move(name), std::move(p));
}

SDL_Texture* SdlRenderer::texture(const stage::DrawItem& item) {
    auto it = pictures_.find(item.key);
    if (it == pictures_.end()) {
        prefetch(item.key);
        it = pictures_.find(item.key);
    }
    Picture& p = it->second;
    p.lastUsed = frame_;
    if (p.texture == nullptr && p.pixels.valid()) {
        SDL_Surface* s = p.pixels.get();
        if (s != nullptr) {
            p.texture = SDL_CreateTextureFromSurface(renderer_, s);
            SDL_FreeSurface(s);
        } else {
            stage::reportMissing(item.key);
        }
        p.pixels = {};
    }
    return p.texture;
}

SDL_Texture* SdlRenderer::textTexture(const stage::DrawItem& item, float pixelScale) {
    const stage::TextStyle& st = *item.style;
    const std::string key = fmt::format("{}|{}|{}|{}|{}|{}", st.font, st.size, st.boxWidth,
                                        static_cast<int>(st.align), pixelScale, item.key);
    auto [it, fresh] = texts_.try_emplace(key);
    Picture& p = it->second;
    p.lastUsed = frame_;
    if (fresh) {
        if (SDL_Surface* s = text_.render(st, item.key, pixelScale)) {
            SDL_Surface* rgba = toPremultipliedRgba(s);
            if (rgba != nullptr) {
                p.texture = SDL_CreateTextureFromSurface(renderer_, rgba);
                SDL_FreeSurface(rgba);
            }
        }
    }
    return p.texture;
}

SDL_BlendMode SdlRenderer::blendMode(stage::BlendFunc f) {
    return SDL_ComposeCustomBlendMode(factor(f.src), factor(f.dst), SDL_BLENDOPERATION_ADD, factor(f.src),
                                      factor(f.dst), SDL_BLENDOPERATION_ADD);
}

SDL_Texture* SdlRenderer::targetTexture(const std::string& id, stage::Size size) {
    if (auto it = targets_.find(id); it != targets_.end()) return it->second;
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
    targets_.emplace(id, t);
    return t;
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

void SdlRenderer::paint(const std::vector<stage::TargetPass>& passes) {
    for (const std::string& id : stage::takeReleasedTargets()) {
        if (auto it = targets_.find(id); it != targets_.end()) {
            if (it->second != nullptr) SDL_DestroyTexture(it->second);
            targets_.erase(it);
        }
    }
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    for (const stage::TargetPass& pass : passes) {
        SDL_Texture* target = targetTexture(pass.target, pass.size);
        if (target == nullptr) {
            if (pass.saved) pass.saved(false);
            continue;
        }
        if (!pass.saveAs.empty()) {
            const bool written = save(target, pass.saveAs);
            if (pass.saved) pass.saved(written);
            continue;
        }
        int w = 0, h = 0;
        SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
        SDL_SetRenderTarget(renderer_, target);
        if (pass.clears) {
            const stage::Color c = pass.clearColor;
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(c.r * c.a / 255),
                                   static_cast<Uint8>(c.g * c.a / 255), static_cast<Uint8>(c.b * c.a / 255),
                                   c.a);
            SDL_RenderClear(renderer_);
        }
        draw(pass.list, w, h, pass.size);
    }
    SDL_SetRenderTarget(renderer_, screen);
}

void SdlRenderer::drawFrame(const stage::DrawList& list, int widthPx, int heightPx) {
    ++frame_;
    draw(list, widthPx, heightPx, {1024, 768});
}

void SdlRenderer::draw(const stage::DrawList& list, int widthPx, int heightPx, stage::Size logical) {
    const float kx = static_cast<float>(widthPx) / logical.width,
                ky = static_cast<float>(heightPx) / logical.height;
    const auto& vertices = list.vertices();
    for (const stage::DrawItem& item : list.items()) {
        SDL_Texture* tex = nullptr;
        stage::Color textColor = stage::kWhite;
        switch (item.source) {
            case stage::DrawItem::Source::Image:
                tex = texture(item);
                break;
            case stage::DrawItem::Source::Text:
                tex = textTexture(item, static_cast<float>(heightPx) / logical.height);
                textColor = item.style->color;
                break;
            case stage::DrawItem::Source::Target: {
                const auto it = targets_.find(item.key);
                tex = it == targets_.end() ? nullptr : it->second;
                break;
            }
            case stage::DrawItem::Source::Solid:
                break;
        }
        if (tex == nullptr && item.source != stage::DrawItem::Source::Solid) continue;
        scratch_.clear();
        for (unsigned i = item.first; i < item.first + item.count; ++i) {
            const stage::Vertex& v = vertices[i];
            const auto tintBy = [](unsigned char a, unsigned char b) {
                return static_cast<Uint8>(a * b / 255);
            };
            scratch_.push_back({{v.x * kx, (logical.height - v.y) * ky},
                                {tintBy(v.color.r, textColor.r), tintBy(v.color.g, textColor.g),
                                 tintBy(v.color.b, textColor.b), v.color.a},
                                {v.u, v.v}});
        }
        const SDL_BlendMode mode = blendMode(item.blend);
        if (tex != nullptr)
            SDL_SetTextureBlendMode(tex, mode);
        else
            SDL_SetRenderDrawBlendMode(renderer_, mode);
        SDL_RenderGeometry(renderer_, tex, scratch_.data(), static_cast<int>(scratch_.size()), nullptr, 0);
    }
}

void SdlRenderer::evictUnused(bool allButCurrent) {
    const unsigned keep = allButCurrent ? 0 : kEvictAfterFrames;
    for (auto* map : {&pictures_, &texts_}) {
        for (auto it = map->begin(); it != map->end();) {
            Picture& p = it->second;
            if (p.texture != nullptr && frame_ - p.lastUsed > keep) {
                SDL_DestroyTexture(p.texture);
                it = map->erase(it);
            } else {
                ++it;
            }
        }
    }
}

}  // namespace shell

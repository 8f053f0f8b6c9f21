#include "shell/texture_pages.h"

#include <algorithm>
#include <cstring>

namespace shell {
namespace {

constexpr int kBorder = 1;
// A place left by a picture is taken by one that fills at least this share of it, so that small
// pictures do not use up the places of large ones.
constexpr double kFillLeftPlace = 0.5;

// The pixels with a border of their edge pixels around them, row after row.
std::vector<std::uint32_t> withBorder(const SDL_Surface* s) {
    const int w = s->w + 2 * kBorder, h = s->h + 2 * kBorder;
    std::vector<std::uint32_t> out(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const int from = std::clamp(y - kBorder, 0, s->h - 1);
        const auto* src = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(from) * s->pitch);
        std::uint32_t* row = &out[static_cast<std::size_t>(y) * w];
        std::memcpy(row + kBorder, src, static_cast<std::size_t>(s->w) * 4);
        for (int b = 0; b < kBorder; ++b) row[b] = src[0], row[w - 1 - b] = src[s->w - 1];
    }
    return out;
}

}  // namespace

TexturePages::~TexturePages() {
    for (const auto& page : pages_) SDL_DestroyTexture(page->texture);
}

bool TexturePages::fits(int w, int h) {
    const int side = kSide / 2;
    return w + 2 * kBorder <= side && h + 2 * kBorder <= side &&
           static_cast<long>(w) * h <= static_cast<long>(kSide) * kSide / 8;
}

std::optional<SDL_Rect> TexturePages::take(Page& page, int w, int h) {
    // The smallest place left that holds the picture, if the picture fills enough of it.
    auto best = page.left.end();
    for (auto it = page.left.begin(); it != page.left.end(); ++it)
        if (it->w >= w && it->h >= h && static_cast<double>(w) * h >= kFillLeftPlace * it->w * it->h &&
            (best == page.left.end() || it->w * it->h < best->w * best->h))
            best = it;
    if (best != page.left.end()) {
        const SDL_Rect slot = *best;
        page.left.erase(best);
        return slot;
    }
    // Else the shelf under way, or a new one above it.
    if (page.x + w <= kSide && h <= page.shelfH) {
        page.x += w;
        return SDL_Rect{page.x - w, page.shelfY, w, h};
    }
    if (page.shelfY + page.shelfH + h <= kSide && w <= kSide) {
        page.shelfY += page.shelfH, page.shelfH = h, page.x = w;
        return SDL_Rect{0, page.shelfY, w, h};
    }
    return std::nullopt;
}

std::optional<TexturePages::Place> TexturePages::add(const SDL_Surface* pixels) {
    if (!fits(pixels->w, pixels->h)) return std::nullopt;
    const int w = pixels->w + 2 * kBorder, h = pixels->h + 2 * kBorder;
    std::optional<SDL_Rect> slot;
    Page* page = nullptr;
    for (const auto& p : pages_)
        if ((slot = take(*p, w, h))) {
            page = p.get();
            break;
        }
    if (page == nullptr) {
        auto fresh = std::make_unique<Page>();
        fresh->texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
        if (fresh->texture == nullptr) return std::nullopt;
        slot = take(*fresh, w, h);
        page = pages_.emplace_back(std::move(fresh)).get();
    }
    const std::vector<std::uint32_t> bordered = withBorder(pixels);
    const SDL_Rect into{slot->x, slot->y, w, h};
    SDL_UpdateTexture(page->texture, &into, bordered.data(), w * 4);
    ++page->pictures;
    return Place{page->texture, {slot->x + kBorder, slot->y + kBorder, pixels->w, pixels->h}, *slot};
}

void TexturePages::remove(const Place& place) {
    const auto it =
        std::ranges::find_if(pages_, [&place](const auto& p) { return p->texture == place.page; });
    if (it == pages_.end()) return;
    Page& page = **it;
    if (--page.pictures > 0) {
        page.left.push_back(place.slot);
        return;
    }
    SDL_DestroyTexture(page.texture);
    pages_.erase(it);
}

}  // namespace shell

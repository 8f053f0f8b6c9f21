#pragma once
// Draws the stage's draw list with SDL_RenderGeometry. Pictures are decoded on worker threads as soon
// as a node asks for them, premultiplied, and freed when no frame has used them for a while. A frame
// waits only briefly for a picture that is still being decoded: it is drawn without it and says so,
// so that the loop shows it again once the picture is there.
#include <SDL.h>

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "shell/file_assets.h"
#include "shell/pixel_budget.h"
#include "shell/ttf_text.h"
#include "shell/work_queue.h"
#include "stage/draw_list.h"
#include "stage/render_target.h"

namespace shell {

// The part of a picture, in texture coordinates of the whole, outside which every pixel is clear.
struct Trim {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    bool whole() const { return u0 <= 0 && v0 <= 0 && u1 >= 1 && v1 >= 1; }
    bool empty() const { return u0 >= u1 || v0 >= v1; }
    static constexpr Trim none() { return {1, 1, 0, 0}; }
};
// Cuts triangles (three vertices each, over the whole picture) to the part `t` of it: the same
// pixels, without filling the clear margins. cropped: the texture holds only that part, so the
// texture coordinates become coordinates over it.
void cutToTrim(std::vector<SDL_Vertex>& triangles, const Trim& t, bool cropped = true);

class SdlRenderer {
public:
    // highDensity: take the pictures drawn at two pixels a point.
    SdlRenderer(SDL_Renderer* renderer, const FileAssets& assets, TtfText& text, bool highDensity);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Starts decoding a picture on a worker thread.
    void prefetch(std::string_view image);
    // Starts a frame's time: makes textures of the list's pictures decoded since, waiting briefly for
    // those still being decoded (no longer than `ahead` allows), then of pictures that later frames
    // will want (a popup's, a hidden node's) for `ahead` seconds from the start. Whether the frame would be
    // complete; one that would not can be held back without being drawn, as a frame drawn and not presented
    // leaves its work queued for the next.
    bool prepare(const stage::DrawList& list, double ahead = kPatience);
    // Makes textures of pictures decoded and not yet drawn for this long: for a turn that draws
    // nothing, as a still board does.
    void uploadAhead(double seconds);
    // How long a frame waits for the pictures it draws and still being decoded.
    static constexpr double kPatience = 0.004;
    // Waits until every picture being decoded is ready, or the time is up: a held-back frame then
    // goes on at once rather than at the next frame's time.
    void waitForDecoding(double seconds);
    // One frame into the current target, sized in pixels. whole: wait for every picture, as a saved
    // picture of the screen must.
    void drawFrame(const stage::DrawList& list, int widthPx, int heightPx, bool whole = false);
    // Whether the last frame drew every picture it named (false: some were still being decoded).
    bool frameComplete() const { return complete_; }
    // Paints off-screen passes into their targets, in order, and writes the files they ask for. A pass
    // that draws a picture still being decoded waits, with every pass after it, for a later call, and
    // until then frames are not complete. whole: wait for every picture and paint every pass now.
    void paint(std::vector<stage::TargetPass> passes, bool whole = false);
    // Whether passes wait for their pictures: paint must be called again.
    bool passesWaiting() const { return !waiting_.empty(); }
    // Frees textures that no frame drew in the last few seconds, or every one not drawn this frame.
    void evictUnused(bool allButCurrent = false);
    // A new scene is on screen and the old one gone: frees the textures that the last frame did not
    // draw, but keeps the pictures asked for and not yet drawn (hidden nodes, popups to come).
    void sceneChanged();
    // Frees the pictures that the frame `list` does not draw, for a new scene whose first frames are
    // held back: the screen keeps the last frame presented, which needs no texture.
    void keepOnly(const stage::DrawList& list);
    SDL_Renderer* sdl() const { return renderer_; }
    // The memory that the textures it holds take, pictures, labels and targets, in bytes.
    std::size_t textureBytes() const;
    // The most that decoded pixels waiting to become textures have held at once, in bytes.
    std::size_t decodedBytesAtMost() const { return budget_->mostHeld(); }
    // The calls to SDL's drawing that the last frame on screen took.
    int drawCalls() const { return frameDraws_; }
    // How many of the last frame's calls came from the underlay: the screen's lower layers, kept as
    // one picture while they stay the same from frame to frame (a room under a popup's shade).
    std::size_t underlaidCalls() const { return underlaid_; }
    // Whether frames may keep an underlay; off, every frame draws every call (for measuring).
    void keepUnderlays(bool keep);

private:
    // A call to SDL's drawing: consecutive sprites of one texture and blend are one.
    struct Call {
        SDL_Texture* texture;
        SDL_BlendMode mode;
        std::size_t first, count;  // in the frame's vertices
        double area;               // of the screen that its sprites cover, in pixels, counted once each
    };
    struct Calls {
        std::vector<Call> calls;
        std::vector<SDL_Vertex> vertices;
        bool readsDestinationAlpha = false;  // then what lies under a call is more than its colour
        void clear();
        // How many calls from the first are the same in both: same texture, blend and triangles.
        std::size_t sameStart(const Calls& other) const;
    };
    // What an item is drawn from.
    struct Source {
        SDL_Texture* texture = nullptr;
        stage::Color by = stage::kWhite;  // what the vertex colours are multiplied by
        bool solid = false;               // a colour without a texture
        bool opaque = false;              // no pixel lets what lies under it through
        const Trim* part = nullptr;       // of the picture, outside which every pixel is clear
        bool cropped = true;              // the texture holds only that part
    };
    Source sourceOf(const stage::DrawItem& item, float pixelScale);
    // Lays the list's sprites down as calls, into calls_.
    void lay(const stage::DrawList& list, int widthPx, int heightPx, stage::Size logical);
    // Adds the triangles in scratch_ to the calls, to the last if it has the same texture and blend.
    void batch(SDL_Texture* texture, SDL_BlendMode mode, double area);
    // Gives calls [from, to) of calls_ to SDL.
    void submit(std::size_t from, std::size_t to);
    // Gives the frame's calls to SDL, the ones the underlay holds as one copy of it.
    void submitToScreen(int widthPx, int heightPx);
    // Whether the underlay holds the start of calls_, painted for a screen of this size.
    bool underlayHolds(int widthPx, int heightPx) const;
    // Paints calls [0, count) of calls_ into the underlay.
    bool makeUnderlay(std::size_t count, int widthPx, int heightPx);
    void dropUnderlay();
    // Whether every picture that a pass draws is decoded (or known to be missing); asks for those not yet
    // asked for.
    bool ready(const stage::TargetPass& pass);
    void paintPass(const stage::TargetPass& pass);
    struct Target {
        SDL_Texture* texture = nullptr;
        Trim painted = Trim::none();  // outside it, every pixel is still clear
    };
    Target* target(const std::string& id, stage::Size size);
    bool save(SDL_Texture* target, const std::string& file);
    // Decoded pixels, or the one colour of a picture that has no other.
    struct Decoded {
        std::shared_ptr<SDL_Surface> surface;  // freed with the last copy, giving its room back
        std::optional<stage::Color> solid;
        Trim trim;
        bool opaque = false;
    };
    struct Picture {
        std::shared_future<Decoded> pixels;
        SDL_Texture* texture = nullptr;
        std::optional<stage::Color> solid;  // drawn as this premultiplied colour, without a texture
        Trim trim;                          // the part of the picture that the texture holds
        bool opaque = false;                // no pixel lets what lies under it through
        unsigned lastUsed = 0;
        bool drawn = false;
        bool missing = false;
    };
    // The picture's entry; asks for it if nothing has yet.
    Picture& entry(std::string_view image);
    // The picture ready to draw, or none: missing, or still being decoded past the frame's patience.
    const Picture* picture(const stage::DrawItem& item);
    // Makes a texture of decoded pixels.
    void upload(std::string_view name, Picture& p);
    // Textures of the pictures decoded since, while the frame's time lasts (in SDL's counter seconds),
    // and one however late while a decoder waits for room, if the frame has made none (insist: even
    // so); how many.
    int uploadDecoded(double until, bool insist = false);
    // Waits for a picture's pixels, for a frame that must draw every picture.
    void awaitPixels(const Picture& p);
    const Picture* textPicture(const stage::DrawItem& item, float pixelScale);
    // Frees its texture; the entry goes with it.
    void release(const Picture& p);
    SDL_BlendMode blendMode(stage::BlendFunc f);

    SDL_Renderer* renderer_;
    const FileAssets& assets_;
    TtfText& text_;
    bool highDensity_;
    std::map<std::string, Picture, std::less<>> pictures_;
    std::map<std::string, Picture, std::less<>> texts_;
    std::map<std::string, Target, std::less<>> targets_;
    std::vector<stage::TargetPass> waiting_;  // passes not yet painted, in order
    std::vector<std::string> decoding_;       // pictures asked for and not yet made textures
    std::vector<SDL_Vertex> scratch_;
    Calls calls_;      // of the frame or pass being drawn
    Calls lastShown_;  // of the last frame drawn to the screen
    // The screen as the first of its calls leave it, while they stay the same from frame to frame.
    struct Underlay {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        Calls holds;            // the calls it was painted from
        unsigned textures = 0;  // textures_ when it was painted
        unsigned lastUsed = 0;
    } underlay_;
    bool underlays_ = true;
    // Counts textures freed and targets painted: a texture's pixels, or a freed texture's address
    // taken by another picture, may then differ under the same calls.
    unsigned textures_ = 0;
    unsigned lastShownTextures_ = 0;  // textures_ as the last frame on screen was drawn
    std::size_t underlaid_ = 0;
    int settled_ = 0;     // frames in a row whose lower calls were the last frame's and worth an underlay
    int draws_ = 0;       // calls since the frame began
    int frameDraws_ = 0;  // of the last frame drawn to the screen
    std::shared_ptr<PixelBudget> budget_;  // shared with the decoders' jobs and the pixels they made
    std::unique_ptr<WorkQueue> decoder_;
    unsigned frame_ = 0;
    bool complete_ = true;
    bool blocking_ = false;
    bool prepared_ = false;    // prepare started this frame's time
    double waitUntil_ = 0;     // in SDL's counter seconds: how long this frame may wait for decoding
    unsigned made_ = 0;        // pictures made textures (or found missing or one colour)
    unsigned madeBefore_ = 0;  // made_ as this frame's time began
};

// What a PNG's pixels take once decoded, in RGBA, as its header says; 0 for a file that is not one.
std::size_t decodedBytes(const std::vector<std::uint8_t>& png);
// A decoded PNG, premultiplied, in RGBA byte order; none if it cannot be read.
SDL_Surface* decodePremultiplied(const std::vector<std::uint8_t>& png);

}  // namespace shell

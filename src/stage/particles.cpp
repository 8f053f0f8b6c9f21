/*
 * Loads particle definitions from XML property lists and runs the systems made from them. A
 * definition is parsed once per file name, the result is cached even when it failed, and each
 * system takes its own copy. On every update a system moves and ages its particles, drops the
 * expired ones, then emits what the rate owes; draw turns the rest into two triangles apiece.
 * Random values come from the shared service, so the number and order of the draws are part of a
 * replay.
 */
#include "stage/particles.h"

#include <plist/plist.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <numbers>

#include "stage/draw_list.h"
#include "stage/images.h"
#include "stage/random.h"
#include "stage/services.h"

namespace stage {
namespace {

// plist_t is a void pointer, so the owner needs a deleter of its own. Freeing the root frees the
// whole tree; the items looked up below are borrowed from it and must not be freed one by one.
struct PlistDeleter {
    void operator()(plist_t p) const { plist_free(p); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

// Takes reals and integers alike, so a definition may write 200 or 200.0. A missing key or a value
// of another type gives the fallback.
double number(plist_t dict, const char* key, double fallback) {
    plist_t node = plist_dict_get_item(dict, key);
    if (node == nullptr) return fallback;
    if (plist_get_node_type(node) == PLIST_REAL) {
        double v = fallback;
        plist_get_real_val(node, &v);
        return v;
    }
    if (plist_get_node_type(node) == PLIST_UINT) {
        std::uint64_t v = 0;
        plist_get_uint_val(node, &v);
        return static_cast<double>(
            static_cast<std::int64_t>(v));  // negative integers come back two's complement
    }
    return fallback;
}

std::string text(plist_t dict, const char* key) {
    plist_t node = plist_dict_get_item(dict, key);
    if (node == nullptr || plist_get_node_type(node) != PLIST_STRING) return {};
    char* value = nullptr;
    plist_get_string_val(node, &value);
    // The library allocates the string with malloc.
    const std::unique_ptr<char, void (*)(void*)> owned(value, std::free);
    return owned != nullptr ? std::string(owned.get()) : std::string();
}

// A colour is an array of four reals 0..1.
Color colour(plist_t dict, const char* key, Color fallback) {
    // An array of the wrong length, or a value that is no array, gives the whole fallback rather
    // than a partly read colour.
    plist_t node = plist_dict_get_item(dict, key);
    if (node == nullptr || plist_get_node_type(node) != PLIST_ARRAY || plist_array_get_size(node) != 4)
        return fallback;
    unsigned char c[4];
    for (unsigned i = 0; i < 4; ++i) {
        double v = 0;
        plist_t item = plist_array_get_item(node, i);
        if (plist_get_node_type(item) == PLIST_REAL) plist_get_real_val(item, &v);
        // Rounded to the nearest step after clamping: 0.5 becomes 128 and 1.5 becomes 255.
        c[i] = static_cast<unsigned char>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    }
    return {c[0], c[1], c[2], c[3]};
}

float f(double v) { return static_cast<float>(v); }

}  // namespace

namespace {
std::map<std::string, std::optional<ParticleLook>>& looks() {
    static std::map<std::string, std::optional<ParticleLook>> cache;
    return cache;
}
}  // namespace

void forgetParticleLooks() { looks().clear(); }

std::optional<ParticleLook> loadParticleLook(const std::string& file) {
    auto& cache = looks();
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    std::optional<ParticleLook> look;
    if (auto bytes = assets().read(file)) {
        plist_t root = nullptr;
        plist_from_xml(reinterpret_cast<const char*>(bytes->data()),
                       static_cast<std::uint32_t>(bytes->size()), &root);
        PlistPtr owner(root);
        // The texture is the one key a definition must have. text() gives an empty string for a
        // missing key and for a value that is not a string, so both are turned down here.
        if (root != nullptr && plist_get_node_type(root) == PLIST_DICT && !text(root, "texture").empty()) {
            // Starts out with the struct's defaults, which go back in as fallbacks below, so a key
            // left out keeps its default.
            ParticleLook l;
            l.texture = text(root, "texture");
            l.maxParticles = static_cast<int>(number(root, "maxParticles", l.maxParticles));
            l.emissionRate = f(number(root, "emissionRate", l.emissionRate));
            l.duration = f(number(root, "duration", l.duration));
            l.lifespan = f(number(root, "lifespan", l.lifespan));
            l.lifespanVariance = f(number(root, "lifespanVariance", 0));
            l.angle = f(number(root, "angle", l.angle));
            l.angleVariance = f(number(root, "angleVariance", l.angleVariance));
            l.speed = f(number(root, "speed", l.speed));
            l.speedVariance = f(number(root, "speedVariance", l.speedVariance));
            l.gravity = {f(number(root, "gravityX", 0)), f(number(root, "gravityY", l.gravity.y))};
            l.positionVariance = {f(number(root, "positionVarianceX", 0)),
                                  f(number(root, "positionVarianceY", 0))};
            l.startSize = f(number(root, "startSize", l.startSize));
            l.startSizeVariance = f(number(root, "startSizeVariance", l.startSizeVariance));
            l.endSize = f(number(root, "endSize", l.endSize));
            l.spin = f(number(root, "spin", 0));
            l.spinVariance = f(number(root, "spinVariance", 0));
            l.startColor = colour(root, "startColor", l.startColor);
            l.endColor = colour(root, "endColor", l.endColor);
            l.colorVariance = static_cast<int>(number(root, "colorVariance", 0));
            if (text(root, "blend") == "additive") l.blend = blend::additive;
            look = l;
        }
    }
    if (!look)
        reportMissing(file);
    else
        imageSize(look->texture);  // reports a missing texture now rather than at the first frame
    cache.emplace(file, look);
    return look;
}

ParticleSystem::ParticleSystem(const std::string& file) : file_(file) {
    // A failed load leaves a system that draws nothing. Duration 0 makes active() false, and the
    // empty texture keeps update from emitting even if setDuration is called later.
    if (auto l = loadParticleLook(file))
        look_ = *l;
    else
        look_.duration = 0, look_.texture.clear();
    scheduleUpdate();
}

ParticleSystem::ParticleSystem(ParticleLook look) : look_(std::move(look)) { scheduleUpdate(); }

// Draws its random values in a fixed order: position x and y, angle, speed, life, size, rotation,
// spin, then colour. Adding, dropping or moving a draw changes what every later user of the
// service gets.
void ParticleSystem::emitOne() {
    Random& r = random();
    // Even spread on both sides of the base: 32 with a variance of 8 gives 24 to 40.
    const auto spread = [&r](float base, float variance) { return base + variance * r.uniformReal(-1, 1); };
    Particle p{};
    p.at = {spread(0, look_.positionVariance.x), spread(0, look_.positionVariance.y)};
    const float angle = spread(look_.angle, look_.angleVariance) * std::numbers::pi_v<float> / 180;
    const float speed = spread(look_.speed, look_.speedVariance);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    // The floor keeps life above zero, as the steps below divide by it.
    p.life = std::max(0.05f, spread(look_.lifespan, look_.lifespanVariance));
    p.size = std::max(0.0f, spread(look_.startSize, look_.startSizeVariance));
    // Change per second that brings the size to endSize just as life runs out: from 32 to 8 over
    // half a second is -48.
    p.sizeStep = (look_.endSize - p.size) / p.life;
    p.rotation = r.uniformReal(0, 360);
    p.spin = spread(look_.spin, look_.spinVariance);
    const Color s = look_.startColor, e = look_.endColor;
    const unsigned char start[4] = {s.r, s.g, s.b, s.a}, end[4] = {e.r, e.g, e.b, e.a};
    for (int i = 0; i < 4; ++i) {
        // Alpha, at index 3, gets no jitter. Without a colour variance no random value is drawn at
        // all.
        const int jitter =
            i < 3 && look_.colorVariance > 0 ? r.uniformInt(-look_.colorVariance, look_.colorVariance) : 0;
        // Clamped before the step is worked out: 250 with a jitter of 20 starts at 255, and the
        // fade runs from there.
        p.color[i] = std::clamp(static_cast<float>(start[i] + jitter), 0.0f, 255.0f);
        p.colorStep[i] = (static_cast<float>(end[i]) - p.color[i]) / p.life;
    }
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so the new speed already counts in this frame's move.
        p.velocity += look_.gravity * dt;
        p.at += p.velocity * dt;
        p.size = std::max(0.0f, p.size + p.sizeStep * dt);
        p.rotation += p.spin * dt;
        for (int i = 0; i < 4; ++i) p.color[i] = std::clamp(p.color[i] + p.colorStep[i] * dt, 0.0f, 255.0f);
    }
    // Expired particles go before the emission below, so their places under maxParticles are free
    // in the same frame.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    // Comes after the loop above, so particles already out live to their end once emission is
    // over.
    if (!active() || look_.texture.empty()) return;
    elapsed_ += dt;
    // Carries the fraction between frames: at 60 a second, a step of 0.025 owes 1.5, so one
    // particle is emitted and 0.5 stays.
    owed_ += look_.emissionRate * dt;
    while (owed_ >= 1 && static_cast<int>(particles_.size()) < look_.maxParticles) {
        emitOne();
        owed_ -= 1;
    }
    // While the system is full the debt would go on growing. Held to 1, it cannot burst out when
    // places come free.
    owed_ = std::min(owed_, 1.0f);
}

void ParticleSystem::draw(DrawList& list, const Affine& world) const {
    if (particles_.empty() || opacity() == 0) return;
    std::vector<Vertex> tris;
    tris.reserve(particles_.size() * 6);
    for (const Particle& p : particles_) {
        const float half = p.size / 2;
        // Negated because rotation counts clockwise, as on nodes, while the formula below turns
        // anticlockwise with y up.
        const float rad = -p.rotation * std::numbers::pi_v<float> / 180;
        // Half the size is folded in here, so the corners below can be given as plain -1 and 1.
        const float cs = std::cos(rad) * half, sn = std::sin(rad) * half;
        // The particle's alpha is scaled by the node's opacity: 128 of each gives 64.
        const auto alpha = static_cast<unsigned char>(p.color[3] * opacity() / 255);
        const Color c =
            vertexColor({static_cast<unsigned char>(p.color[0]), static_cast<unsigned char>(p.color[1]),
                         static_cast<unsigned char>(p.color[2]), 255},
                        alpha);
        const auto corner = [&](float x, float y, float u, float v) {
            // Positions are stored in the node's space and transformed only here, so moving the
            // node carries along the particles already out.
            const Point w = world.apply({p.at.x + x * cs - y * sn, p.at.y + x * sn + y * cs});
            return Vertex{w.x, w.y, u, v, c};
        };
        const Vertex bl = corner(-1, -1, 0, 1), br = corner(1, -1, 1, 1), tr = corner(1, 1, 1, 0),
                     tl = corner(-1, 1, 0, 0);
        tris.insert(tris.end(), {bl, br, tr, bl, tr, tl});
    }
    // One call serves the whole system, as its particles share a texture and a blend.
    list.triangles({DrawItem::Source::Image, look_.texture, std::nullopt, look_.blend}, tris);
}

}  // namespace stage

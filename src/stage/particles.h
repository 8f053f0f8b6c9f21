#pragma once
// Particle bursts from definition files (XML property lists with keys of our own; see
// assets/particles/README.md). Driven by the frame step and the random service, so they replay.
#include <optional>
#include <string>
#include <vector>

#include "stage/blend.h"
#include "stage/node.h"

namespace stage {

struct ParticleLook {
    std::string texture;
    int maxParticles = 60;
    float emissionRate = 60;  // a second
    float duration = 0.5f;    // < 0: for ever
    float lifespan = 1, lifespanVariance = 0;
    float angle = 90, angleVariance = 180;  // degrees, 90 is up
    float speed = 200, speedVariance = 50;
    Point gravity{0, -200};
    Point positionVariance{0, 0};
    float startSize = 32, startSizeVariance = 8, endSize = 8;
    float spin = 0, spinVariance = 0;  // degrees a second
    Color startColor{255, 255, 255, 255}, endColor{255, 255, 255, 0};
    int colorVariance = 0;  // each channel of the start colour, plus or minus
    BlendFunc blend = blend::normal;
};

class ParticleSystem : public Node {
public:
    explicit ParticleSystem(const std::string& file);
    explicit ParticleSystem(ParticleLook look);
    void setDuration(float seconds) { look_.duration = seconds, elapsed_ = 0; }
    bool active() const { return look_.duration < 0 || elapsed_ < look_.duration; }
    const ParticleLook& look() const { return look_; }

    void update(float dt) override;
    void draw(DrawList& list, const Affine& world) const override;
    std::string_view shows() const override { return file_; }

private:
    struct Particle {
        Point at, velocity;
        float age, life, size, sizeStep, rotation, spin;
        float color[4], colorStep[4];
    };
    void emitOne();

    std::string file_;
    ParticleLook look_;
    std::vector<Particle> particles_;
    float elapsed_ = 0, owed_ = 0;
};

// Reads a definition; none (and one report) if the file is missing or malformed.
std::optional<ParticleLook> loadParticleLook(const std::string& file);
// Forgets the looks read so far, as a new asset folder comes in.
void forgetParticleLooks();

}  // namespace stage

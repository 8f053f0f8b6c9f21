#pragma once
// The effects layer: particle bursts on request and a spoken praise.
#include "kit/overlay_layer.h"
#include "stage/services.h"

class Particle final : public kit::QuietOverlay, public kit::Creatable<Particle> {
public:
    // One burst of its kind at a time: a request while one is pending only moves it.
    void showParticle(stage::Point position, bool levelComplete, float delay);
    void levelCompleteParticle();
    void eventCompleteParticle();
    // Cuts off the praise it started before and speaks one of seven.
    void appreciationSnd();
    static std::unique_ptr<stage::Scene> scene() { return createScene(); }

protected:
    bool init() override;

private:
    void burst(const char* file);

    stage::Point burstPosition;
    stage::EffectId praiseEffect = 0;
};

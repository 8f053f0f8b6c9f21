/*
 * Plays particle bursts after a delay and speaks random praise. showParticle stores the position
 * and schedules one of two callbacks, which both end in burst.
 */
#include "kit/particle.h"

#include <array>

#include "stage/application.h"
#include "stage/particles.h"
#include "stage/random.h"

namespace {
constexpr float kBurstSeconds = 0.5f;
constexpr std::array<const char*, 7> kPraises = {"excellent.mp3", "great.mp3",     "fantastic.mp3",
                                                 "very_nice.mp3", "well_done.mp3", "awesome.mp3",
                                                 "correct.mp3"};
}  // namespace

bool Particle::init() {
    takeLayoutFactors();
    TouchOn();  // creating the effects layer undoes any TouchOff before it
    return true;
}

void Particle::showParticle(stage::Point position, bool levelComplete, float delay) {
    // The scheduled callbacks take no arguments, so the position travels in this member and is
    // read only when the burst starts.
    burstPosition = position;
    if (levelComplete)
        scheduleOnce(&Particle::levelCompleteParticle, delay);
    else
        scheduleOnce(&Particle::eventCompleteParticle, delay);
}

void Particle::burst(const char* file) {
    auto& system = make<stage::ParticleSystem>(0, file);
    system.setPosition(burstPosition);
    system.setDuration(kBurstSeconds);
}

void Particle::levelCompleteParticle() {
    burst("sink_shineFullScreen.plist");
    stage::audio().playEffect("magical_sweep_02.mp3");
}

void Particle::eventCompleteParticle() { burst("fruit.plist"); }

void Particle::appreciationSnd() {
    // The draw runs from 1 to 7 and is lowered by one for the array, so the upper bound must
    // change with the length of kPraises.
    const int k = stage::random().uniformInt(1, 7);
    stage::audio().stopEffect(praiseEffect);
    praiseEffect = stage::audio().playEffect(kPraises[static_cast<std::size_t>(k - 1)]);
}

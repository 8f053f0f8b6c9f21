#pragma once
// The director's lists of running actions, timers and per-frame hooks. Entries are only marked dead
// while a frame runs and swept afterwards, so call-backs may stop, remove and add freely.
#include <functional>
#include <memory>
#include <vector>

#include "stage/action.h"
#include "stage/node.h"

namespace stage {

struct ActionSlot {
    Node* target;
    Action recipe;  // keeps the recipe alive for its run
    std::unique_ptr<ActionRun> run;
    int tag;
    unsigned generation;
    bool dead = false;
};

struct TimerSlot {
    Node* owner;
    TimerKey key;
    float interval;
    float untilNext;
    int repeatsLeft;  // < 0: for ever
    std::function<void()> call;
    unsigned generation;
    bool dead = false;
};

struct UpdateSlot {
    Node* owner;
    unsigned generation;
    bool dead = false;
};

struct Director::Internals {
    std::vector<std::unique_ptr<ActionSlot>> actions;
    std::vector<std::unique_ptr<TimerSlot>> timers;
    std::vector<UpdateSlot> updates;
    std::vector<std::unique_ptr<Node>> removed;  // destroyed at the end of the frame
    std::vector<InputLayer*> touchListeners;
    std::vector<InputLayer*> keyListeners;
    // The swallowing layer that claimed the followed touch at its start; claimed stays set when that
    // layer is gone, so the rest of the touch reaches no one.
    InputLayer* claim = nullptr;
    bool claimed = false;
    ActionSlot* runningAction = nullptr;
    unsigned generation = 1;          // the running scene's
    unsigned nextGeneration = 2;      // the next scene's
    unsigned buildingGeneration = 0;  // while a new scene is built

    // The followed finger.
    int finger = -1;
    Point last;
    double lastActivity = 0;
    struct Queued {
        Director::Phase phase;
        int finger;
        Point location;
    };
    std::vector<Queued> queue;

    void forget(const Node* node);
    void sweep();
};

}  // namespace stage

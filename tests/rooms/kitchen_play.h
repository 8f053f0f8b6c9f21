#pragma once
// Playing the kitchen as a child does.
#include <fmt/format.h>

#include <array>

#include "room_play.h"

namespace rooms_test {

enum class KitchenTask { Spoons, Oven, Cupboard, Pan, Fridge, Dishes, Mixer };
inline constexpr std::array kKitchenTasks = {KitchenTask::Spoons, KitchenTask::Oven,   KitchenTask::Cupboard,
                                             KitchenTask::Pan,    KitchenTask::Fridge, KitchenTask::Dishes,
                                             KitchenTask::Mixer};

// Down on `from`; while it is held the hand shows where it goes, and the finger takes it there.
bool carryWhereTheHandShows(Driver& d, stage::Point from);
// One task, from the tap on its broken thing to its end; nothing if it is done already.
void repairKitchenTask(Driver& d, KitchenTask task);
void repairKitchen(Driver& d);
// The rubbish and the three cleaning tools, by touches.
void finishKitchen(Driver& d);

}  // namespace rooms_test

#pragma once
// Playing the palace hall as a child does.
#include <array>

#include "room_play.h"

namespace rooms_test {

enum class HallTask { Banner = 1, DustyRobot, Throne, Crown, BrokenRobot, Lute };
inline constexpr std::array kHallTasks = {HallTask::Banner, HallTask::DustyRobot,  HallTask::Throne,
                                          HallTask::Crown,  HallTask::BrokenRobot, HallTask::Lute};

// Where each task's broken thing stands, in the room's own points.
stage::Point hallObject(HallTask task);
// Taps the broken thing and follows the hand; where no hand shows, does the step by eye (the
// banner's last pieces, scrubbing and drying). Nothing if the task is done already.
void repairHallTask(Driver& d, HallTask task);
void repairPalaceHall(Driver& d);
// The duster under the ceiling, then the vacuum over every floor marker.
void finishPalaceHall(Driver& d);

}  // namespace rooms_test

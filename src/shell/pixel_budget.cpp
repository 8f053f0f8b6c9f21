/*
 * Keeps one count of held bytes under a mutex: take blocks until its request may go ahead, resize
 * and give adjust the count and wake waiters when it falls, and close lets everyone through.
 */
#include "shell/pixel_budget.h"

#include <algorithm>

namespace shell {

void PixelBudget::take(std::size_t bytes) {
    std::unique_lock lock(mutex_);
    ++waiting_;
    // With a bound of 100 and 60 held, 50 waits (110) but 40 goes; with nothing held, even 150
    // goes.
    freed_.wait(lock, [&] { return closed_ || held_ == 0 || held_ + bytes <= bound_; });
    --waiting_;
    hold(bytes);
}

void PixelBudget::resize(std::size_t from, std::size_t to) {
    {
        std::lock_guard lock(mutex_);
        held_ -= std::min(held_, from);
        hold(to);
    }
    if (to < from) freed_.notify_all();
}

void PixelBudget::give(std::size_t bytes) {
    {
        std::lock_guard lock(mutex_);
        held_ -= std::min(held_, bytes);
    }
    freed_.notify_all();
}

bool PixelBudget::waiting() const {
    std::lock_guard lock(mutex_);
    return waiting_ > 0;
}

std::size_t PixelBudget::mostHeld() const {
    std::lock_guard lock(mutex_);
    return most_;
}

void PixelBudget::close() {
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
    }
    freed_.notify_all();
}

void PixelBudget::hold(std::size_t bytes) {
    held_ += bytes;
    most_ = std::max(most_, held_);
}

}  // namespace shell

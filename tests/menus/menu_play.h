#pragma once
// What the menu tests share: finding things by picture as a child does, and reading what happened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver/play.h"

namespace menus_test {

using driver::all;
using driver::Driver;
using driver::Journal;
using driver::onScreen;
using driver::Shown;

inline stage::Point centerOf(const Driver& d, const std::string& image) {
    const auto shown = d.find(image);
    EXPECT_TRUE(shown) << image;
    return shown ? shown->center() : stage::Point{-1, -1};
}

}  // namespace menus_test

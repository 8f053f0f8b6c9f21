#pragma once
// A log that keeps the error lines, for tests that check what was said.
#include <string>
#include <vector>

#include "stage/services.h"

class RecordingLog final : public stage::Log {
public:
    explicit RecordingLog(std::vector<std::string>& errors) : errors_(errors) {}
    void debug(std::string_view, std::string_view) override {}
    void error(std::string_view line) override { errors_.emplace_back(line); }

private:
    std::vector<std::string>& errors_;
};

/*
 * Formats each log line with a prefix and hands it to stdio in one call, keeping no state but a
 * flag set at construction.
 */
#pragma once
#include <cstdio>
#include <string>

#include "stage/services.h"

namespace shell {

// Debug lines only when asked for; errors always, on standard error.
class ConsoleLog final : public stage::Log {
public:
    explicit ConsoleLog(bool verbose) : verbose_(verbose) {}
    void debug(std::string_view tag, std::string_view line) override {
        // A string_view need not end in NUL, so the precision bounds what is printed.
        if (verbose_)
            std::fprintf(stderr, "D/%.*s: %.*s\n", static_cast<int>(tag.size()), tag.data(),
                         static_cast<int>(line.size()), line.data());
    }
    void error(std::string_view line) override {
        std::fprintf(stderr, "glimmerhaven: %.*s\n", static_cast<int>(line.size()), line.data());
    }

private:
    bool verbose_;
};

}  // namespace shell

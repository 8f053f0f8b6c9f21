#pragma once
// A bound on the memory that decoded pictures hold while they wait to become textures. The decoders
// run ahead of the frames that make the textures: when a scene opens they would decode every one of
// its large pictures at once, each a whole copy more of what its texture will hold, and the process's
// peak of memory would be set by how the threads happened to race. A decoder takes room for a
// picture before decoding it and the picture gives it back as its pixels are freed.
#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace shell {

class PixelBudget {
public:
    explicit PixelBudget(std::size_t bound) : bound_(bound) {}

    // Waits until `bytes` more fit in the bound, or nothing is held (a picture larger than the
    // whole bound goes alone), or the budget is closed.
    void take(std::size_t bytes);
    // A holding found to be another size once decoded: changed without waiting.
    void resize(std::size_t from, std::size_t to);
    void give(std::size_t bytes);
    // Whether a decoder waits for room, which only pictures becoming textures can make.
    bool waiting() const;
    // The most held at once.
    std::size_t mostHeld() const;
    // No one waits any more: the decoders are stopping.
    void close();

private:
    void hold(std::size_t bytes);  // with the lock taken

    const std::size_t bound_;
    mutable std::mutex mutex_;
    std::condition_variable freed_;
    std::size_t held_ = 0, most_ = 0;
    int waiting_ = 0;
    bool closed_ = false;
};

}  // namespace shell

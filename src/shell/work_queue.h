#pragma once
// A few worker threads that take jobs in the order given. Pictures are decoded on them: one thread a
// picture would start a hundred at once when a room opens, and starting them would hold up the game
// thread that asks for them.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace shell {

class WorkQueue {
public:
    explicit WorkQueue(unsigned threads);
    // Jobs not yet started are dropped; those running are finished.
    ~WorkQueue();
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    void post(std::function<void()> job);

private:
    void work();
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace shell

/*
 * Starts the tasks after the first asynchronously, runs task 0 on the calling thread meanwhile,
 * then waits for the others, holding exceptions back until the end.
 */
#include "suggest/index/parallel_tasks.h"

#include <cstddef>
#include <exception>
#include <future>
#include <system_error>
#include <vector>

namespace tavrilo {

void run_all(std::span<const std::function<void()>> tasks) {
    std::vector<std::future<void>> started;
    std::vector<std::size_t> inline_tasks{0};
    for (std::size_t i = 1; i < tasks.size(); ++i) {
        try {
            started.push_back(std::async(std::launch::async, tasks[i]));
        } catch (const std::system_error&) {
            inline_tasks.push_back(i);
            // An empty future keeps the place, so that `started[i - 1]` still belongs to task i,
            // which runs on this thread below.
            started.emplace_back();
        }
    }
    std::vector<std::exception_ptr> failures(tasks.size());
    for (const std::size_t i : inline_tasks) {
        try {
            tasks[i]();
        } catch (...) {
            failures[i] = std::current_exception();
        }
    }
    for (std::size_t i = 1; i < tasks.size(); ++i) {
        if (!started[i - 1].valid()) {
            continue;
        }
        try {
            started[i - 1].get();
        } catch (...) {
            failures[i] = std::current_exception();
        }
    }
    // The lowest index wins, not the earliest failure: if tasks 1 and 3 threw, 3's exception is
    // dropped.
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

} // namespace tavrilo

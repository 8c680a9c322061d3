#pragma once

#include <functional>
#include <span>

namespace tavrilo {

// Runs every task, the first on this thread and the others on threads of
// their own where threads can be had, and throws what the first that threw
// in their order threw, once all have ended.
void run_all(std::span<const std::function<void()>> tasks);

} // namespace tavrilo

#include "search_window/theme/fonts_in_background.h"

#include <atomic>
#include <chrono>
#include <clocale>
#include <system_error>

#ifdef TAVRILO_WITH_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace tavrilo {

namespace {

// The start-up of the one FontconfigInBackground alive, if any.
std::atomic<const std::shared_future<void>*> current_start{nullptr};

void start_fontconfig() {
#ifdef TAVRILO_WITH_FONTCONFIG
    // Thread-safe and done once: Qt's own call later finds it done.
    FcInit();
#endif
}

std::shared_future<void> begin() {
    std::setlocale(LC_ALL, "");
    try {
        return std::async(std::launch::async, start_fontconfig).share();
    } catch (const std::system_error&) {
        // Where no thread can be had, the first wait does it.
        return std::async(std::launch::deferred, start_fontconfig).share();
    }
}

} // namespace

FontconfigInBackground::FontconfigInBackground()
    : started_(begin()) {
    current_start = &started_;
}

FontconfigInBackground::~FontconfigInBackground() {
    current_start = nullptr;
    // Made without a worker and never waited for, the start-up is left to
    // Qt rather than done at the end.
    if (started_.wait_for(std::chrono::seconds(0)) != std::future_status::deferred) {
        started_.wait();
    }
}

void wait_for_fontconfig() {
    if (const std::shared_future<void>* start = current_start.load()) {
        start->wait();
    }
}

} // namespace tavrilo

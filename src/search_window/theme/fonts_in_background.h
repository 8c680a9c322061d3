#pragma once

#include <future>

namespace tavrilo {

// Fontconfig's start-up, reading its configuration files and the caches of
// the installed fonts, takes some milliseconds that the first measure of any
// text waits for. Made before the QApplication, this begins it on a worker,
// beside the application's construction and the window's first steps, which
// need no fonts. Without fontconfig there is nothing to begin.
//
// The C library's locale is set first, from the environment, as the
// QApplication then sets it again: it must not change under a thread that
// reads it.
class FontconfigInBackground final {
public:
    FontconfigInBackground();
    FontconfigInBackground(const FontconfigInBackground&) = delete;
    FontconfigInBackground& operator=(const FontconfigInBackground&) = delete;
    // Waits for the worker. One at a time in a process.
    ~FontconfigInBackground();

private:
    std::shared_future<void> started_;
};

// Returns once the start-up begun by the FontconfigInBackground of this
// process, if one is alive, has ended; on the thread that made it. To be
// called before the first text is measured: Qt would otherwise start
// fontconfig a second time beside the worker.
void wait_for_fontconfig();

} // namespace tavrilo

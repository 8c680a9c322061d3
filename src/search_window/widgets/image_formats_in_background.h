#pragma once

#include <thread>

namespace tavrilo {

// Qt loads every image format plugin it has when it reads its first image
// file, whatever the file's format: here the arrow of the menu bar's
// extension button and the check box's tick, before the window's first
// paint. A worker loads them while the window is being built.
class ImageFormatsInBackground final {
public:
    ImageFormatsInBackground();
    ImageFormatsInBackground(const ImageFormatsInBackground&) = delete;
    ImageFormatsInBackground& operator=(const ImageFormatsInBackground&) = delete;
    // Waits for the worker.
    ~ImageFormatsInBackground() = default;

private:
    // Without a thread to be had, the first image read loads them.
    std::jthread worker_;
};

} // namespace tavrilo

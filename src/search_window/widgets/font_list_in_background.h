#pragma once

#include <thread>

namespace tavrilo {

// Qt reads the list of installed fonts, some hundreds of files described by
// fontconfig, when a font is first needed. A worker reads it while the
// window does what needs no font; whoever needs one first waits for it.
class FontListInBackground final {
public:
    FontListInBackground();
    FontListInBackground(const FontListInBackground&) = delete;
    FontListInBackground& operator=(const FontListInBackground&) = delete;
    // Waits for the worker.
    ~FontListInBackground() = default;

private:
    // Without a thread to be had, the first font needed reads the list.
    std::jthread worker_;
};

} // namespace tavrilo

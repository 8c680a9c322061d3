// Feeds arbitrary bytes to the data file reader. The reader takes a path, so
// every input is written to one file in a private folder in memory, beside
// the file that the external-entity fixtures name. That file is watched:
// the reader must never open it, whatever the input declares.
#include "xml_invariants.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <sys/inotify.h>
#include <system_error>
#include <unistd.h>

namespace {

std::filesystem::path work_folder;
std::filesystem::path input_path;
int secret_watch = -1;

void remove_work_folder() {
    std::error_code ignored;
    std::filesystem::remove_all(work_folder, ignored);
}

[[noreturn]] void give_up(const char* what) {
    std::perror(what);
    std::abort();
}

void write_file(const std::filesystem::path& path, const char* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
    if (!out) {
        give_up(path.c_str());
    }
}

bool secret_was_touched() {
    std::array<char, 4096> events{};
    const ssize_t count = ::read(secret_watch, events.data(), events.size());
    return count > 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? "/dev/shm"
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "tavrilo-fuzz-xml-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        give_up("mkdtemp");
    }
    work_folder = pattern;
    input_path = work_folder / "input.xml";
    std::atexit(remove_work_folder);

    const auto secret = work_folder / tavrilo::fuzz::EXTERNAL_SECRET_NAME;
    write_file(secret, tavrilo::fuzz::EXTERNAL_SECRET_TEXT.data(),
               tavrilo::fuzz::EXTERNAL_SECRET_TEXT.size());
    secret_watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (secret_watch < 0 || inotify_add_watch(secret_watch, secret.c_str(), IN_OPEN) < 0) {
        give_up("inotify");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    write_file(input_path, reinterpret_cast<const char*>(data), size);
    // The input may hold the secret text itself, so only the watch can tell
    // whether the file was read; no text is checked here.
    if (const auto broken = tavrilo::fuzz::broken_load_invariant(input_path, {})) {
        std::fprintf(stderr, "broken invariant: %s\n", broken->c_str());
        __builtin_trap();
    }
    if (secret_was_touched()) {
        const std::string_view name = tavrilo::fuzz::EXTERNAL_SECRET_NAME;
        std::fprintf(stderr, "broken invariant: the reader opened %.*s\n",
                     static_cast<int>(name.size()), name.data());
        __builtin_trap();
    }
    return 0;
}

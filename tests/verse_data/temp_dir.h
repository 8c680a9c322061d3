#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>

namespace tavrilo::testing {

// A new, empty folder under the system's temporary folder, removed with all
// it holds when the object goes out of scope. Its path has no symbolic links.
class TempDir final {
public:
    TempDir() {
        static std::atomic<unsigned> counter{0};
        std::random_device random;
        const auto base = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 100; ++attempt) {
            const auto candidate =
                base / ("tavrilo-verse-" + std::to_string(::getpid()) + "-" +
                        std::to_string(counter++) + "-" + std::to_string(random()));
            if (std::filesystem::create_directory(candidate)) {
                dir = std::filesystem::canonical(candidate);
                return;
            }
        }
        throw std::runtime_error("no free temporary folder name");
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    [[nodiscard]] const std::filesystem::path& path() const { return dir; }

    // Writes `content` byte for byte to `name` inside the folder (creating
    // the folders on the way) and gives its path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view content) const {
        const auto file = dir / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        if (!out) {
            throw std::runtime_error("cannot write " + file.string());
        }
        return file;
    }

private:
    std::filesystem::path dir;
};

} // namespace tavrilo::testing

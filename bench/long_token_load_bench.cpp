// Loads of files whose whole weight is in one token: a translation of 10,
// 30 and 100 MB in one attribute, and as much text in one element. Their
// time per MB should stay that of the bundled file's many small tokens.
#include "verse_data/quran_xml.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace tavrilo::bench {

namespace {

namespace fs = std::filesystem;

enum class Shape { attribute, text };

// The data files, written once into a folder of their own and removed when
// the program ends.
class LongTokenFiles final {
public:
    LongTokenFiles() {
        std::string pattern = (fs::temp_directory_path() / "tavrilo-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
        }
    }
    LongTokenFiles(const LongTokenFiles&) = delete;
    LongTokenFiles& operator=(const LongTokenFiles&) = delete;
    ~LongTokenFiles() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    const fs::path& get(Shape shape, std::size_t megabytes) {
        const std::string name =
            (shape == Shape::attribute ? "attribute-" : "text-") + std::to_string(megabytes);
        auto [place, made] = files_.try_emplace(name, folder_ / (name + ".xml"));
        if (made) {
            // The reproduction of a translation of one verse many MB long.
            const std::string unit = "rahmat Allah ";
            std::string body;
            body.reserve(megabytes << 20);
            for (std::size_t i = 0; i < (megabytes << 20) / unit.size(); ++i) {
                body += unit;
            }
            std::ofstream out(place->second, std::ios::binary);
            if (shape == Shape::attribute) {
                out << "<quran><sura index=\"1\"><aya index=\"1\" text=\"x\" translation_id=\""
                    << body << "\"/></sura></quran>";
            } else {
                out << "<quran><sura index=\"1\"><aya index=\"1\" text=\"x\">" << body
                    << "</aya></sura></quran>";
            }
        }
        return place->second;
    }

private:
    fs::path folder_;
    std::map<std::string, fs::path> files_;
};

LongTokenFiles& files() {
    static LongTokenFiles made;
    return made;
}

void load_shape(benchmark::State& state, Shape shape) {
    const std::size_t megabytes = static_cast<std::size_t>(state.range(0));
    const fs::path& path = files().get(shape, megabytes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(load_quran_xml(path).size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fs::file_size(path)));
}

void BM_LoadOneLongAttribute(benchmark::State& state) {
    load_shape(state, Shape::attribute);
}

void BM_LoadOneLongText(benchmark::State& state) {
    load_shape(state, Shape::text);
}

} // namespace

BENCHMARK(BM_LoadOneLongAttribute)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadOneLongText)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace tavrilo::bench

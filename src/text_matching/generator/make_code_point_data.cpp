// Writes the code point table and the token steps, worked out from ICU's
// character data, as a C++ source of constant data, so that the program
// reads them from its own image instead of asking ICU for every code point
// of the Basic Multilingual Plane in each process. The build runs this
// against the ICU it links, so the data cannot fall behind it.

#include "text_matching/code_point_data.h"
#include "text_matching/token_steps.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unicode/uversion.h>

namespace {

using namespace tavrilo::detail;

void write_steps(std::ostream& out, const char* name, const TokenSteps& steps) {
    out << "constexpr TokenSteps " << name << "{{\n";
    for (const TokenStep& step : steps) {
        char line[96];
        std::snprintf(line, sizeof line, "    {{'\\x%02x', '\\x%02x'}, %u, %u, %u, %u, %u},\n",
                      static_cast<unsigned char>(step.bytes[0]),
                      static_cast<unsigned char>(step.bytes[1]), step.length, step.cut, step.hold,
                      step.word, step.slow);
        out << line;
    }
    out << "}};\n\n";
}

std::string source(const CodePointData& data) {
    const CodePointTable table = data.table();
    std::ostringstream out;
    out << "// Made by make_code_point_data from ICU " << U_ICU_VERSION
        << " when the program is built; not edited by hand.\n\n"
           "#include \"text_matching/code_point_table.h\"\n"
           "#include \"text_matching/token_steps.h\"\n\n"
           "#include <cstdint>\n\n"
           "namespace tavrilo::detail {\n\n"
           "namespace {\n\n"
           "constexpr std::uint8_t BMP_FLAGS[CodePointTable::BMP_SIZE] = {\n";
    for (std::size_t i = 0; i < data.bmp_flags.size(); ++i) {
        out << (i % 16 == 0 ? "    " : " ") << static_cast<unsigned>(data.bmp_flags[i]) << ',';
        if (i % 16 == 15) {
            out << '\n';
        }
    }
    out << "};\n\nconstexpr CodePointDecomposition DECOMPOSITIONS[] = {\n";
    for (const CodePointDecomposition& d : data.decompositions) {
        out << "    {" << static_cast<unsigned>(d.code_point) << ", "
            << static_cast<unsigned>(d.size) << ", " << d.start << "},\n";
    }
    out << "};\n\nconstexpr char32_t DECOMPOSITION_POOL[] = {\n";
    for (std::size_t i = 0; i < data.decomposition_pool.size(); ++i) {
        out << (i % 8 == 0 ? "    " : " ") << static_cast<unsigned long>(data.decomposition_pool[i])
            << ',';
        if (i % 8 == 7) {
            out << '\n';
        }
    }
    out << "};\n\n";
    write_steps(out, "ARABIC_STEPS", make_token_steps(TokenForm::arabic_without_marks, table));
    write_steps(out, "INDONESIAN_STEPS", make_token_steps(TokenForm::indonesian, table));
    out << "constexpr CodePointTable TABLE(BMP_FLAGS, DECOMPOSITIONS, DECOMPOSITION_POOL);\n\n"
           "} // namespace\n\n"
           "const CodePointTable& CodePointTable::instance() {\n"
           "    return TABLE;\n"
           "}\n\n"
           "const TokenSteps& token_steps(TokenForm form) {\n"
           "    return form == TokenForm::arabic_without_marks ? ARABIC_STEPS : INDONESIAN_STEPS;\n"
           "}\n\n"
           "} // namespace tavrilo::detail\n";
    return out.str();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_code_point_data OUTPUT.cpp\n";
        return 2;
    }
    const CodePointData data = CodePointData::from_icu();
    if (data.decompositions.empty() || data.decomposition_pool.empty()) {
        std::cerr << "make_code_point_data: ICU gave no decompositions\n";
        return 1;
    }
    const std::string text = source(data);
    // Written beside and renamed, so that a broken run never leaves half a
    // source for the next build to compile.
    const std::string partial = std::string(argv[1]) + ".partial";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file << text;
        if (!file.flush()) {
            std::cerr << "make_code_point_data: cannot write " << partial << '\n';
            return 1;
        }
    }
    if (std::rename(partial.c_str(), argv[1]) != 0) {
        std::cerr << "make_code_point_data: cannot rename to " << argv[1] << '\n';
        return 1;
    }
    return 0;
}

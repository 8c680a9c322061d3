/*
 * Builds the path of a named fixture in the reliability test data, without checking that it
 * exists.
 */
#pragma once

#include <filesystem>
#include <string_view>

namespace tavrilo::testing {

[[nodiscard]] inline std::filesystem::path reliability_fixture(std::string_view name) {
    return std::filesystem::path(TAVRILO_TEST_DATA_DIR) / "reliability" / name;
}

} // namespace tavrilo::testing

#pragma once

#include <stdexcept>

namespace tavrilo {

// A data file that could not be read; what() is the description shown to the user.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tavrilo

#pragma once

#include <stdexcept>

namespace tavrilo {

// A CSV file that could not be written; what() is the system's description.
class ExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tavrilo

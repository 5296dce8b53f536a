#pragma once

#include <stdexcept>

// A file operation failed: a file cannot be opened, read, written, closed or put in place.
class EInOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

#pragma once

#include <stdexcept>

// The program cannot go on. `main` prints the message as one line and exits with a failure.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A content file is wrong.
class ContentError : public FatalError {
public:
    using FatalError::FatalError;
};

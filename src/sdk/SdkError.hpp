#pragma once

#include <string>

// Why an outside service could not do what it was asked.
struct SdkError {
    int code = 0;
    std::string message;
};

#pragma once

#include <string>

namespace vantrel::test {

// Gives the plug-in error log its folder and an empty start, and takes the log away again.
class ErrorLogReader {
public:
    ErrorLogReader();
    ~ErrorLogReader();

    // What has been logged since.
    std::string Text() const;
};

}  // namespace vantrel::test

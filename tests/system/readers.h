// Everything that reads bytes from outside, each with samples that it accepts.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "support/files.h"
#include "system/mutator.h"

namespace vantrel::test {

struct Reader {
    std::vector<std::string> samples;

    // Whether it made something of the bytes. It may also refuse them by throwing com::Error.
    std::function<bool(const std::string&)> read;

    std::string (Mutator::*mutate)(std::string) = &Mutator::Bytes;
};

struct Format {
    const char* name;
    Reader (*makeReader)(const ScratchFolder& folder);  // the folder outlives the reader
};

std::span<const Format> AllFormats();

}  // namespace vantrel::test

// The stream that describes an update file. docs/file_formats.md has the bytes.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "com/ptr.h"

namespace vantrel {

struct UpdateDescription {
    using Version = std::array<WORD, 4>;
    using Properties = std::map<std::wstring, std::wstring>;

    struct Operation {
        long articleId;
        long type;  // a tagSLDOperation, or whatever else the file holds
    };

    Version version{};  // of the module that wrote the file
    Properties properties;
    std::vector<Operation> operations;
};

// The oldest files have no description. Both functions throw com::Error.
std::optional<UpdateDescription> ReadDescription(IStorage& file);
void WriteDescription(IStorage& file, const UpdateDescription& description);

// Destroys the stream under its present and its older name, if it is there.
void RemoveDescription(IStorage& file) noexcept;

}  // namespace vantrel

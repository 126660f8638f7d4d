// What the steps of a write have in common. They throw com::Error, which ends the write and rolls it back,
// unless they run under Optionally.
#pragma once

#include "luminaire/optional_step.h"
#include "luminaire/writer/product_writer.h"
#include "luminaire/writer/replaced_files.h"

namespace vantrel {

// One write of one product.
struct WriteContext : ProductWriteContext {
    ReplacedFiles& files;
};

// Runs a step on a table that older catalogues lack; false when this one does. Other failures are thrown on.
bool IfTableExists(const auto& step) {
    try {
        step();
        return true;
    } catch (const com::Error& error) {
        if (!IsMissingTable(error.Code())) throw;
        return false;
    }
}

}  // namespace vantrel

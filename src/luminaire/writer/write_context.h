// What the steps of a write have in common. They throw com::Error, which ends the write and rolls it back,
// unless they run under Optionally.
#pragma once

#include "com/result.h"
#include "luminaire/writer/product_writer.h"
#include "luminaire/writer/replaced_files.h"

namespace vantrel {

// One write of one product.
struct WriteContext : ProductWriteContext {
    ReplacedFiles& files;
};

// Runs a step without which the article is still worth having, and for which older catalogues have no table.
void Optionally(const auto& step) {
    try {
        step();
    } catch (const com::Error& error) {
        if (error.Code() == E_OUTOFMEMORY) throw;
    }
}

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

#pragma once

#include "com/result.h"

namespace vantrel {

// Runs a step that a luminaire can do without, and whose query or table a catalogue need not have. What the
// step did before it failed stays.
template <class Step>
void Optionally(Step step) {
    try {
        step();
    } catch (const com::Error& error) {
        if (error.Code() == E_OUTOFMEMORY) throw;
    }
}

}  // namespace vantrel

#pragma once

#include <shlwapi.h>

#include "com/bstr.h"
#include "luminaire/writer/write_context.h"

namespace vantrel {

// Saves the 3-D model of a product or a data item into the model folder. False when there is no model or no
// folder, or the file cannot be written.
bool WriteModelFile(const WriteContext& context, auto& object, const std::wstring& name) {
    long hasModel = 0;
    if (context.modelFolder.empty() || FAILED(object.get_HasModel(&hasModel)) || !hasModel) return false;
    bool written = false;
    Optionally([&] {
        const com::Bstr path(context.files.Prepare(context.modelFolder, name));
        written = SUCCEEDED(object.SaveModel(path.Get())) && PathFileExistsW(path.Get());
    });
    return written;
}

}  // namespace vantrel

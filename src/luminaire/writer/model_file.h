#pragma once

#include <shlwapi.h>

#include "com/bstr.h"
#include "database/write_query_helper.h"
#include "luminaire/writer/write_context.h"

namespace vantrel {

// Saves the 3-D model of a product or a data item into the model folder, for the row's next column to name.
// False when there is no model or no folder, when the column would cut the name, which would then lead to no
// file, or when the file cannot be written.
bool WriteModelFile(const WriteContext& context, auto& object, const std::wstring& name, const Row& row) {
    long hasModel = 0;
    if (context.modelFolder.empty() || FAILED(object.get_HasModel(&hasModel)) || !hasModel) return false;
    if (!row.KeepsWhole(name)) return false;
    bool written = false;
    Optionally([&] {
        const com::Bstr path(context.files.Prepare(context.modelFolder, name));
        written = SUCCEEDED(object.SaveModel(path.Get())) && PathFileExistsW(path.Get());
    });
    return written;
}

}  // namespace vantrel

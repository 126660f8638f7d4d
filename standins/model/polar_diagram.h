#pragma once

#include <objidl.h>

#include "standins/model/photometry.h"

namespace model_standin {

// Writes the polar diagram as a PNG of 512 by 512 pixels: on white, the C0-C180 plane in red and the C90-C270
// plane in blue, with gamma 0 pointing down.
HRESULT WritePolarDiagram(const Photometry& photometry, IStream& png);

}  // namespace model_standin

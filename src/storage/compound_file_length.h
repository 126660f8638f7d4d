#pragma once

#include "com/ptr.h"

namespace vantrel {

// STG_E_DOCFILECORRUPT when the stream holds a compound file that lacks sectors which it has in use. Such a
// file may open all the same, and then reads as zeros where it was cut off. Whatever does not start as a
// compound file passes: opening it will tell. The stream is left at any position.
HRESULT CheckCompoundFileLength(IStream* file) noexcept;

}  // namespace vantrel

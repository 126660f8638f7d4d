// Reading the arrays that scripts and other callers pass in a VARIANT. All of these find the array as
// FindArray does, fail as it does, and leave their result as it was when they fail.
#pragma once

#include <vector>

#include "com/variant.h"

namespace com {

// Copies of the elements, of whatever type they are; the caller's array is not touched.
HRESULT VariantArrayToVariants(const VARIANT& value, std::vector<Variant>& elements);

// The elements as 32-bit integers. Elements that are VARIANTs are converted where they stand, in the caller's
// array. The first conversion that fails is returned.
HRESULT VariantArrayToLongs(const VARIANT& value, std::vector<long>& numbers);

// The contents of a byte array; an array of anything else gives DISP_E_TYPEMISMATCH.
HRESULT VariantArrayToBytes(const VARIANT& value, Bytes& bytes);

}  // namespace com

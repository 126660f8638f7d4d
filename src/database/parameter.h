#pragma once

#include "com/variant.h"

namespace vantrel {

// A caller's value as a query binds it: the value itself and not a reference to a variable, a 16-bit integer
// widened, and a text as a pattern for LIKE, in which "*" and "?" are wildcards and an empty text matches
// all.
com::Variant ToParameter(const VARIANT& value);

// The same, but a text also matches whatever begins with it.
com::Variant ToPrefixParameter(const VARIANT& value);

}  // namespace vantrel

#pragma once

#include "com/variant.h"

namespace vantrel {

// A caller's value as a query binds it: the value itself and not a reference to a variable, with a 16-bit
// integer widened. A text becomes a pattern for LIKE: "*" and "?" are wildcards, and an empty text matches
// everything.
com::Variant ToParameter(const VARIANT& value);

// The same, but a text also matches whatever begins with it.
com::Variant ToPrefixParameter(const VARIANT& value);

}  // namespace vantrel

#include "com/bstr.h"

#include <new>

namespace com {

Bstr::Bstr(std::wstring_view text) : Unique(SysAllocStringLen(text.data(), text.size())) {
    if (!*this) throw std::bad_alloc();
}

}  // namespace com

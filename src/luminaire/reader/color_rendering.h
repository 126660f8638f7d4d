#pragma once

#include <string_view>

namespace vantrel {

// The colour rendering index Ra for a catalogue's text, which is a group such as "1B" or "3", or from 20 on
// the index itself. It may be in double quotes. Any other text gives 0.
long ColorRenderingIndexFromGroup(std::wstring_view text);

}  // namespace vantrel

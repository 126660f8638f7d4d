#pragma once

#include <string>
#include <vector>

namespace vantrel {

// Reads a spectrum as a catalogue keeps it: a wavelength and a value on each line, with a decimal point or
// comma. The pairs come out by ascending wavelength. False, and nothing changed, when no line has a pair.
bool ParseSpectrumText(std::wstring text, std::vector<long>& wavelengths, std::vector<double>& values);

}  // namespace vantrel

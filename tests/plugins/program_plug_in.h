#pragma once

// The event that the lamp plug-in program_plug_in.exe sets when it is started without arguments.
inline constexpr wchar_t kProgramPlugInStarted[] = L"Vantrel program plug-in started";

#pragma once

#include <windows.h>

#include <string>

namespace glimvane {

// A text of plain ASCII letters (the shared section and key names) as a wide text.
std::wstring WidenAscii(const std::string& sText);

// Equal without regard to letter case, as Windows compares names.
bool EqualsIgnoringCase(const std::wstring& sLeft, const std::wstring& sRight);

// The system's wording of an error number or an HRESULT, with its number:
// "Class not registered (0x80040154)".
std::wstring SystemMessage(HRESULT hrError);

// The file name of a path: the text after its last backslash or slash.
std::wstring FileNameOfPath(const std::wstring& sPath);

}  // namespace glimvane

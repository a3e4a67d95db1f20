#pragma once

#include <string>

namespace glimforge {

// How a profile file holds its text, as Windows' profile functions tell it from the
// file's first bytes: a byte-order mark makes it UTF-8 or UTF-16, none the 8-bit code page.
enum class ProfileForm { CodePage, Utf8, Utf16LittleEndian, Utf16BigEndian };

// The file's bytes without their byte-order mark: code-page bytes, or UTF-8 for a file of
// Unicode. False when a UTF-16 file does not hold UTF-16 text, which would not survive
// being written back.
bool DecodeProfileBytes(const std::string& sBytes, ProfileForm& form, std::string& sText);

// The text in the file's form again, its byte-order mark first.
std::string EncodeProfileText(std::string sText, ProfileForm form);

}  // namespace glimforge

#pragma once

#include <string>
#include <string_view>

namespace glimforge {

// The parts of an address as a browser reads them in a page on the disk.

// Without the blanks and controls around it and the tabs and line breaks in it.
std::string CleanedAddress(std::string_view reference);

// The scheme in lower case ("http"); empty when there is none. A single letter before the
// colon is a drive, not a scheme.
std::string SchemeOf(std::string_view address);

bool IsWebScheme(const std::string& sScheme);

// The address before its query ('?') or fragment ('#'): what names the file.
std::string_view PathPart(std::string_view address);

// The path with its %-escapes decoded (as written when they decode to no UTF-8) and '/'
// between folders, where Windows takes '\' too.
std::string DecodedPath(std::string_view path);

// The local path a file: address names: "C:/sky/moon.png", "//server/share/moon.png".
std::string FileAddressPath(std::string_view address);

// True for a path that starts at a drive ("C:/") or the root of one ('/'; "//server").
bool IsRootedPath(std::string_view path);
bool StartsWithDrive(std::string_view path);

// The path with its "." and ".." segments resolved, as browsers resolve them before asking
// for a file: "images/../moon.png" is "moon.png". A relative path keeps the ".." that climb
// above where it starts ("../sun.png"); at a root they stop. A path that ends at a folder
// ends in '/', and the starting folder itself is "".
std::string WithoutDotSegments(std::string_view path);

}  // namespace glimforge

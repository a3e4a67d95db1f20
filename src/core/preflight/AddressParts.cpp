/*
 * Reads an address written in a page on the disk the way a browser would, with one step per
 * function: trimming, finding the scheme, cutting off the query, decoding escapes, mapping a file:
 * address to a local path, and resolving dot segments. Paths here use '/' between folders, and
 * RootLength decides where a drive, network or '/' root ends for IsRootedPath and
 * WithoutDotSegments.
 */
#include "core/preflight/AddressParts.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/platform/Utf8.h"
#include "core/preflight/MarkupText.h"

namespace glimforge {

namespace {

bool IsLetter(char character) {
    // Setting bit 0x20 lowers an ASCII capital, so 'Q' (0x51) becomes 'q' (0x71).
    const char lower = static_cast<char>(character | 0x20);
    return lower >= 'a' && lower <= 'z';
}

bool IsSchemeCharacter(char character) {
    return IsLetter(character) || (character >= '0' && character <= '9') || character == '+' ||
           character == '-' || character == '.';
}

// Where the path's root ends: after "C:/" (or "C:"), "//server/share/" or "/"; 0 when relative.
size_t RootLength(std::string_view path) {
    if (StartsWithDrive(path)) {
        return path.size() > 2 && path[2] == '/' ? 3 : 2;
    }
    if (path.substr(0, 2) == "//") {
        // For "//srv/share/a" the server ends at 5 and the share at 11, so the root is 12 long;
        // "//srv" on its own is all root.
        size_t i = path.find('/', 2);                                 // after the server
        i = i == std::string_view::npos ? i : path.find('/', i + 1);  // after the share
        return i == std::string_view::npos ? path.size() : i + 1;
    }
    return !path.empty() && path[0] == '/' ? 1 : 0;
}

}  // namespace

std::string CleanedAddress(std::string_view reference) {
    const auto isBlank = [](char character) {
        return static_cast<unsigned char>(character) <= ' ';
    };
    const auto first = std::find_if_not(reference.begin(), reference.end(), isBlank);
    // last is the base of a reverse iterator, one past the final non-blank; for an all-blank text
    // it lies before first, and std::max makes the range empty.
    const auto last = std::find_if_not(reference.rbegin(), reference.rend(), isBlank).base();
    std::string sCleaned;
    std::copy_if(first, std::max(first, last), std::back_inserter(sCleaned), [](char character) {
        return character != '\t' && character != '\n' && character != '\r';
    });
    return sCleaned;
}

std::string SchemeOf(std::string_view address) {
    const size_t iColon = address.find(':');
    if (iColon == std::string_view::npos || iColon < 2 || !IsLetter(address[0]) ||
        !std::all_of(address.begin(), address.begin() + static_cast<long>(iColon),
                     IsSchemeCharacter)) {
        return {};
    }
    return LowerAscii(std::string(address.substr(0, iColon)));
}

bool IsWebScheme(const std::string& sScheme) {
    return sScheme == "http" || sScheme == "https" || sScheme == "ftp";
}

std::string_view PathPart(std::string_view address) {
    return address.substr(0, address.find_first_of("?#"));
}

std::string DecodedPath(std::string_view path) {
    std::string sDecoded;
    sDecoded.reserve(path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        // An escape needs two hex digits after '%': "%41" decodes to 'A', while "%zz" stays as
        // written.
        const bool bEscape = path[i] == '%' && i + 2 < path.size() &&
                             HexDigitValue(path[i + 1]) >= 0 && HexDigitValue(path[i + 2]) >= 0;
        if (bEscape) {
            sDecoded +=
                static_cast<char>(HexDigitValue(path[i + 1]) * 16 + HexDigitValue(path[i + 2]));
            i += 2;
        } else {
            sDecoded += path[i];
        }
    }
    // One escape that breaks UTF-8 sends the whole path back to its written form, not just that
    // escape.
    if (!IsUtf8(sDecoded)) {
        sDecoded.assign(path);
    }
    // This comes after decoding, so an escaped backslash "%5C" becomes '/' too.
    std::replace(sDecoded.begin(), sDecoded.end(), '\\', '/');
    return sDecoded;
}

std::string FileAddressPath(std::string_view address) {
    // Starts after the first colon; with no colon, npos + 1 wraps to 0 and the whole address is
    // taken.
    std::string sPath = DecodedPath(PathPart(address.substr(address.find(':') + 1)));
    if (sPath.compare(0, 2, "//") != 0) {
        return sPath;
    }
    const size_t iPathStart = sPath.find('/', 2);
    if (iPathStart == 2) {
        // No server: "///C:/sky" is the drive's path, "///home" the root's.
        const std::string sLocal = sPath.substr(3);
        return StartsWithDrive(sLocal) ? sLocal : sPath.substr(2);
    }
    return sPath;  // "//server/share/...", a network path
}

bool StartsWithDrive(std::string_view path) {
    return path.size() >= 2 && IsLetter(path[0]) && path[1] == ':';
}

bool IsRootedPath(std::string_view path) {
    return RootLength(path) > 0;
}

std::string WithoutDotSegments(std::string_view path) {
    const size_t iRoot = RootLength(path);
    std::vector<std::string_view> segments;
    bool bFolder = false;  // the path ends at a folder
    size_t iStart = iRoot;
    // The <= lets the empty segment after a final '/' be read, so "a/" is known to end at a
    // folder.
    while (iStart <= path.size()) {
        const size_t iEnd = std::min(path.find('/', iStart), path.size());
        const std::string_view segment = path.substr(iStart, iEnd - iStart);
        const bool bLast = iEnd == path.size();
        bFolder = bLast && (segment.empty() || segment == "." || segment == "..");
        if (segment == "..") {
            // "a/b/../c" drops b and gives "a/c"; a relative "../x" keeps its "..", while "/../x"
            // at a root drops it and gives "/x".
            if (!segments.empty() && segments.back() != "..") {
                segments.pop_back();
            } else if (iRoot == 0) {
                segments.push_back(segment);
            }
        } else if (segment != "." && !(bLast && segment.empty())) {
            segments.push_back(segment);
        }
        iStart = iEnd + 1;
    }
    std::string sResolved(path.substr(0, iRoot));
    for (size_t i = 0; i < segments.size(); ++i) {
        sResolved.append(segments[i]);
        // A '/' follows the last segment only when the path ends at a folder; "a/.." leaves no
        // segments and gives "".
        if (i + 1 < segments.size() || bFolder) {
            sResolved += '/';
        }
    }
    return sResolved;
}

}  // namespace glimforge

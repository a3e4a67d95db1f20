#include "core/preflight/ReferenceTarget.h"

#include <algorithm>
#include <iterator>

#include "core/platform/Utf8.h"
#include "core/preflight/MarkupText.h"

namespace glimforge {

namespace {

bool IsLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool IsSchemeCharacter(char character) {
    return IsLetter(character) || (character >= '0' && character <= '9') || character == '+' ||
           character == '-' || character == '.';
}

// Without the blanks and controls around it and the tabs and line breaks in it, as
// browsers read an address.
std::string Cleaned(const std::string& sReference) {
    const auto isBlank = [](char character) {
        return static_cast<unsigned char>(character) <= ' ';
    };
    const auto first = std::find_if_not(sReference.begin(), sReference.end(), isBlank);
    const auto last = std::find_if_not(sReference.rbegin(), sReference.rend(), isBlank).base();
    std::string sCleaned;
    std::copy_if(first, std::max(first, last), std::back_inserter(sCleaned), [](char character) {
        return character != '\t' && character != '\n' && character != '\r';
    });
    return sCleaned;
}

// The scheme in lower case ("http"); empty when the reference has none. A single letter
// before the colon is a drive, not a scheme.
std::string SchemeOf(const std::string& sReference) {
    const size_t iColon = sReference.find(':');
    if (iColon == std::string::npos || iColon < 2 || !IsLetter(sReference[0]) ||
        !std::all_of(sReference.begin(), sReference.begin() + static_cast<long>(iColon),
                     IsSchemeCharacter)) {
        return {};
    }
    return LowerAscii(sReference.substr(0, iColon));
}

int HexValue(char character) {
    if (character >= '0' && character <= '9') {
        return character - '0';
    }
    if (character >= 'a' && character <= 'f') {
        return character - 'a' + 10;
    }
    return character >= 'A' && character <= 'F' ? character - 'A' + 10 : -1;
}

// %-escapes decoded, and '/' between folders; as written when the escapes are no UTF-8.
std::string LocalPath(const std::string& sPath) {
    std::string sDecoded;
    for (size_t i = 0; i < sPath.size(); ++i) {
        const bool bEscape = sPath[i] == '%' && i + 2 < sPath.size() &&
                             HexValue(sPath[i + 1]) >= 0 && HexValue(sPath[i + 2]) >= 0;
        if (bEscape) {
            sDecoded += static_cast<char>(HexValue(sPath[i + 1]) * 16 + HexValue(sPath[i + 2]));
            i += 2;
        } else {
            sDecoded += sPath[i];
        }
    }
    std::string sLocal = IsUtf8(sDecoded) ? sDecoded : sPath;
    std::replace(sLocal.begin(), sLocal.end(), '\\', '/');
    return sLocal;
}

bool IsAbsolutePath(const std::string& sPath) {
    const bool bDrive = sPath.size() >= 2 && IsLetter(sPath[0]) && sPath[1] == ':';
    return bDrive || sPath[0] == '/';
}

ReferenceTarget TargetOf(ReferenceKind kind, const std::string& sAddress, std::string sPath,
                         const ContentNameIndex& listed) {
    ReferenceTarget target;
    target.kind = kind;
    target.address = sAddress;
    target.fileName = sPath.substr(sPath.rfind('/') + 1);  // separators are all '/' by now
    target.listedName = listed.ListedNameOf(target.fileName);
    target.path = std::move(sPath);
    return target;
}

}  // namespace

ReferenceTarget ClassifyReference(const std::string& sReference, const ContentNameIndex& listed) {
    const std::string sCleaned = Cleaned(sReference);
    const std::string sScheme = SchemeOf(sCleaned);
    if (sScheme == "http" || sScheme == "https" || sScheme == "ftp") {
        return {ReferenceKind::Web, sCleaned, {}, {}, {}};
    }
    const std::string sPath = LocalPath(sCleaned.substr(0, sCleaned.find_first_of("?#")));
    if (sScheme == "file") {
        return TargetOf(ReferenceKind::Absolute, sCleaned, sPath, listed);
    }
    if (!sScheme.empty() || sPath.empty()) {
        return {};
    }
    if (IsAbsolutePath(sPath)) {
        return TargetOf(ReferenceKind::Absolute, sCleaned, sPath, listed);
    }
    std::string sRelative = sPath;
    while (sRelative.compare(0, 2, "./") == 0) {
        sRelative.erase(0, 2);
    }
    if (sRelative.empty() || sRelative.back() == '/' || sRelative == "." || sRelative == "..") {
        return {};  // a folder, not a file
    }
    if (sRelative.find('/') != std::string::npos) {
        return TargetOf(ReferenceKind::InFolder, sCleaned, sRelative, listed);
    }
    ReferenceTarget target = TargetOf(ReferenceKind::Missing, sCleaned, sRelative, listed);
    if (!target.listedName.empty()) {
        target.kind = target.listedName == target.fileName ? ReferenceKind::Listed
                                                           : ReferenceKind::LetterCase;
    }
    return target;
}

}  // namespace glimforge

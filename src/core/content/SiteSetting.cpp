/*
 * Finds the Help menu's site address. By default it is the file address of the shipped pages; the
 * [Help] SiteAddress value of the settings file replaces it only when the whole file passes. The
 * file is split into lines, and each line is checked first as text and then as a comment, section
 * or setting. The first problem refuses the file with a message that names its line.
 */
#include "core/content/SiteSetting.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "core/platform/FileSystem.h"
#include "core/platform/NativePath.h"
#include "core/platform/Text.h"
#include "core/platform/Utf8.h"

namespace glimforge {

namespace {

const std::string kSection = "Help";
const std::string kKey = "SiteAddress";
constexpr size_t kLongestAddress = 2048;

std::string TrimBlanks(const std::string& sText) {
    const size_t iFirst = sText.find_first_not_of(" \t");
    if (iFirst == std::string::npos) {
        return {};
    }
    return sText.substr(iFirst, sText.find_last_not_of(" \t") - iFirst + 1);
}

std::vector<std::string> Lines(const std::string& sText) {
    std::vector<std::string> lines;
    // A byte order mark says nothing.
    size_t iStart = sText.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    // Splits on LF and drops one CR before it, so CR LF files and LF files read alike. A final LF
    // yields a last empty line, which ReadLines passes over.
    while (iStart <= sText.size()) {
        size_t iEnd = sText.find('\n', iStart);
        if (iEnd == std::string::npos) {
            iEnd = sText.size();
        }
        std::string sLine = sText.substr(iStart, iEnd - iStart);
        if (!sLine.empty() && sLine.back() == '\r') {
            sLine.pop_back();
        }
        lines.push_back(sLine);
        iStart = iEnd + 1;
    }
    return lines;
}

// Why the line is not text a person typed: not UTF-8, or a control character (a tab is a blank).
std::string TextProblem(const std::string& sLine) {
    for (size_t i = 0; i < sLine.size();) {
        char32_t point = 0;
        if (!ReadCodePoint(sLine, i, point)) {
            return "is not UTF-8 text";
        }
        // Refuses C0 controls other than tab, DEL, and the C1 range 0x80 to 0x9F.
        if ((point < 0x20 && point != '\t') || (point >= 0x7F && point < 0xA0)) {
            return "holds a control character";
        }
    }
    return {};
}

bool StartsWithIgnoreCase(const std::string& sText, const std::string& sStart) {
    return EqualsIgnoreCase(sText.substr(0, sStart.size()), sStart);
}

// Reads the file's lines into the address; answers why the file is refused, naming the line.
std::string ReadLines(const std::vector<std::string>& lines, std::optional<std::string>& address) {
    std::string sSection;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string sLine = TrimBlanks(lines[i]);
        const std::string sWhere = "line " + std::to_string(i + 1) + " ";
        // The text check comes before the comment check, so bad UTF-8 or a control character
        // refuses the file even inside a comment.
        if (const std::string sProblem = TextProblem(sLine); !sProblem.empty()) {
            return sWhere + sProblem;
        }
        if (sLine.empty() || sLine[0] == ';' || sLine[0] == '#') {
            continue;
        }
        // Any trimmed line in square brackets starts a section, and its name is trimmed too, so "[
        // Help ]" selects Help.
        if (sLine.front() == '[' && sLine.back() == ']') {
            sSection = TrimBlanks(sLine.substr(1, sLine.size() - 2));
            continue;
        }
        const size_t iEquals = sLine.find('=');
        if (iEquals == std::string::npos) {
            return sWhere + "is neither a [section], a setting (name=value) nor a comment (;)";
        }
        const std::string sKey = TrimBlanks(sLine.substr(0, iEquals));
        // Any setting other than SiteAddress in [Help] refuses the whole file instead of being
        // ignored; names are compared without regard to case.
        if (!EqualsIgnoreCase(sSection, kSection) || !EqualsIgnoreCase(sKey, kKey)) {
            const std::string sPlace =
                sSection.empty() ? "before any [section]" : "in [" + sSection + "]";
            return sWhere + "gives " + Quoted(sKey) + " " + sPlace +
                   ", a setting Glimforge does not have: it reads " + kKey + " in [" + kSection +
                   "]";
        }
        // A second SiteAddress is refused even when the first one was empty.
        if (address) {
            return sWhere + "gives " + kKey + " a second time";
        }
        address = TrimBlanks(sLine.substr(iEquals + 1));
        // An empty value is allowed and leaves the shipped address in place; only a non-empty
        // value must pass SiteAddressProblem.
        if (const std::string sProblem = SiteAddressProblem(*address);
            !address->empty() && !sProblem.empty()) {
            return sWhere + "gives the site address " + Quoted(*address) + ", which " + sProblem;
        }
    }
    return {};
}

// A byte of a path that a file address carries as it is; every other is written %XX.
bool IsPlainAddressByte(unsigned char byte) {
    // Letters, digits and -._~ are kept as they are, and so are / and :, which carry the path's
    // shape and drive letter. Everything else is escaped, so a blank becomes %20.
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9') ||
           std::string("-._~/:").find(static_cast<char>(byte)) != std::string::npos;
}

}  // namespace

std::string SiteAddressProblem(const std::string& sAddress) {
    // The checks run in order and the first one that fails answers, so an address that is too long
    // is reported for its length only.
    if (sAddress.size() > kLongestAddress) {
        return "is longer than " + std::to_string(kLongestAddress) + " characters";
    }
    if (const std::string sProblem = TextProblem(sAddress); !sProblem.empty()) {
        return sProblem;
    }
    if (sAddress.find_first_of(" \t") != std::string::npos) {
        return "holds a blank; write a blank in an address as %20";
    }
    const bool bWeb =
        StartsWithIgnoreCase(sAddress, "http://") || StartsWithIgnoreCase(sAddress, "https://");
    if (!bWeb && !StartsWithIgnoreCase(sAddress, "file://")) {
        return "is neither a web address (http:// or https://) nor a file address (file:///)";
    }
    const size_t iHost = sAddress.find("//") + 2;
    if (bWeb && (iHost >= sAddress.size() || sAddress[iHost] == '/')) {
        return "names no web server after //";
    }
    if (sAddress.back() != '/') {
        return "does not end in a slash, so the pages' names cannot follow it";
    }
    return {};
}

std::string ShippedSiteAddress(const std::string& sApplicationFolder) {
    std::string sPath = WithTrailingSeparator(JoinPath(sApplicationFolder, "site"));
    for (char& character : sPath) {
        character = character == '\\' ? '/' : character;
    }
    // "//server/share/" keeps its server; "/opt/" and "C:/" have none.
    std::string sAddress = "file:///";
    if (sPath.compare(0, 2, "//") == 0) {
        sAddress = "file:";
    } else if (sPath[0] == '/') {
        sAddress = "file://";
    }
    for (const char character : sPath) {
        const auto byte = static_cast<unsigned char>(character);
        if (IsPlainAddressByte(byte)) {
            sAddress += character;
        } else {
            char escaped[4];
            // The three characters and the closing NUL fill the four-byte buffer exactly; byte
            // 0x20, for example, is written as %20.
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            sAddress += escaped;
        }
    }
    return sAddress;
}

SiteSetting ReadSiteSetting(const std::string& sApplicationFolder) {
    SiteSetting setting{ShippedSiteAddress(sApplicationFolder), {}};
    const std::string sFile = JoinPath(sApplicationFolder, kSettingsFileName);
    std::string bytes;
    // ReadWholeFile answers with a problem text, empty on success. Any other answer keeps the
    // shipped address and gives no refusal.
    if (!ReadWholeFile(sFile, bytes).empty()) {
        return setting;  // a file that cannot be read sets nothing
    }
    std::optional<std::string> address;
    const std::string sRefusal = ReadLines(Lines(bytes), address);
    if (!sRefusal.empty()) {
        // setting.address stays the shipped address alongside the refusal.
        setting.refusal =
            "The settings file " + Quoted(sFile) + " is not used: its " + sRefusal +
            ".\r\n\r\nThe Help menu opens the pages that come with Glimforge instead. Correct the "
            "line, or remove it.";
    } else if (address && !address->empty()) {
        setting.address = *address;
    }
    return setting;
}

}  // namespace glimforge

/*
 * Turns records into quoted catalogue lines and collects them in memory until WriteOut replaces
 * the whole file at once.
 */
#include "core/content/DependencyCatalogueWriter.h"

#include <iterator>
#include <optional>

#include "core/platform/CodePage.h"
#include "core/platform/Failure.h"
#include "core/platform/FileReplacement.h"

namespace glimforge {

namespace {

// What keeps a value out of a catalogue line, as the middle of a sentence; nullptr when nothing
// does.
const char* ValueProblem(const std::string& sValue, bool bCodePageHoldsIt) {
    // The quote test comes first, so a value that both holds a quote and falls outside the code
    // page is reported for the quote.
    if (sValue.find('"') != std::string::npos) {
        return "holds a double quote, which a catalogue cannot carry. Remove the double quote";
    }
    if (!bCodePageHoldsIt) {
        return "holds a character that the package's 8-bit code page cannot hold. Replace that "
               "character";
    }
    return nullptr;
}

}  // namespace

std::string DependencyCatalogueWriter::Line(const DependencyRecord& record) const {
    const std::string fields[] = {record.name, record.field2, record.field3, record.fileName};
    std::string sLine;
    for (size_t i = 0; i < std::size(fields); ++i) {
        // bytes is dereferenced below only after ValueProblem returned nullptr, and that needs
        // bytes to hold a value.
        const std::optional<std::string> bytes = ToCodePage(fields[i]);
        if (const char* sProblem = ValueProblem(fields[i], bytes.has_value())) {
            throw Failure("The dependency \"" + record.name +
                          "\" cannot be listed in the package catalogue \"" + m_sPath +
                          "\": its field " + std::to_string(i + 1) + ", \"" + fields[i] + "\", " +
                          sProblem + " in that record of the dependency catalogue.");
        }
        // For example, the record A, b, c, a.dll gives "A","b","c","a.dll" followed by CR LF.
        sLine += (i == 0 ? "\"" : ",\"") + *bytes + "\"";
    }
    return sLine + "\r\n";
}

void DependencyCatalogueWriter::Add(const DependencyRecord& record) {
    // Line throws before anything is appended, so a refused record leaves m_sText as it was.
    m_sText += Line(record);
}

void DependencyCatalogueWriter::WriteOut() const {
    // When no lines were added, no file is made or replaced.
    if (m_sText.empty()) {
        return;
    }
    const std::string sProblem = ReplaceWholeFile(m_sPath, m_sText);
    if (!sProblem.empty()) {
        throw Failure("The package catalogue \"" + m_sPath + "\" cannot be written: " + sProblem +
                      ". Check that the package folder may be written to and has room.");
    }
}

}  // namespace glimforge

/*
 * Parses catalogue text into DependencyRecords, using a cursor over the whole decoded text and a
 * line counter for messages. Each ReadRecord reads fields up to the line end and checks that there
 * are four. It then moves past that line end and any blank lines, so AtEnd is true only when no
 * record follows. Every problem goes through Fail, which throws and leaves the reader where it
 * stopped.
 */
#include "core/content/DependencyCatalogueReader.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/platform/CodePage.h"
#include "core/platform/Failure.h"
#include "core/platform/FileSystem.h"
#include "core/platform/NativePath.h"

namespace glimforge {

namespace {

constexpr size_t kFieldCount = 4;
constexpr const char* kBlanks = " \t";

// A missing file is told apart from one that cannot be opened, and only the missing one carries
// ENOENT.
std::string CatalogueBytes(const std::string& sPath) {
    if (!IsExistingFile(sPath)) {
        throw Failure("The dependency catalogue \"" + sPath +
                          "\" was not found. To offer dependencies on page 3, "
                          "put dependencies.txt and the dependency files into that folder.",
                      ENOENT);
    }
    std::ifstream file(ToNativePath(sPath), std::ios::binary);
    if (!file) {
        throw Failure("The dependency catalogue \"" + sPath +
                      "\" cannot be read. Check that you may read it.");
    }
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Explains a wrong field count. With 3 fields it asks to complete or remove the line; with 5 it
// asks to quote a value that holds a comma, since an unquoted comma splits a value in two.
std::string FieldsNeeded(size_t iFields) {
    return "holds " + std::to_string(iFields) + (iFields == 1 ? " field" : " fields") +
           ", but a record needs four: name, two further fields and file name. " +
           (iFields < kFieldCount ? "Complete the record, or remove the line."
                                  : "Put a value that holds a comma between double quotes.");
}

}  // namespace

DependencyCatalogueReader::DependencyCatalogueReader(std::string sPath)
    : DependencyCatalogueReader(sPath, CatalogueBytes(sPath)) {}

DependencyCatalogueReader::DependencyCatalogueReader(std::string sPath, const std::string& sBytes)
    : m_sPath(std::move(sPath)), m_sText(FromCodePage(sBytes)) {
    SkipBlankLines();
}

DependencyRecord DependencyCatalogueReader::ReadRecord() {
    // The record's first line is kept for messages, because a quoted field with line breaks moves
    // m_iLine on.
    const int iRecordLine = m_iLine;
    std::vector<std::string> fields{ReadField(iRecordLine, 1)};
    // ReadField stops only at a comma or a line end, so when the cursor is not at a line end it
    // sits on a comma.
    while (!AtLineEnd()) {
        ++m_position;  // the comma
        fields.push_back(ReadField(iRecordLine, fields.size() + 1));
    }
    if (fields.size() != kFieldCount) {
        Fail(iRecordLine, FieldsNeeded(fields.size()));
    }
    // The line end and any blank lines after it are passed only once the record is whole, so AtEnd
    // tells whether another record follows.
    SkipLineEnd();
    SkipBlankLines();
    return {fields[0], fields[1], fields[2], fields[3]};
}

std::string DependencyCatalogueReader::ReadField(int iRecordLine, size_t iField) {
    SkipBlanks();
    const std::string sField = "field " + std::to_string(iField);
    if (m_position < m_sText.size() && m_sText[m_position] == '"') {
        const size_t closing = m_sText.find('"', m_position + 1);
        if (closing == std::string::npos) {
            Fail(iRecordLine, "opens a double quote in " + sField +
                                  " that is never closed. "
                                  "End the value with a double quote.");
        }
        std::string sValue = m_sText.substr(m_position + 1, closing - m_position - 1);
        // Line breaks inside the quotes still count as lines, so later messages name the right
        // line.
        m_iLine += static_cast<int>(std::count(sValue.begin(), sValue.end(), '\n'));
        m_position = closing + 1;
        SkipBlanks();
        // This error names the line of the closing quote, not the record's first line.
        if (!AtFieldEnd()) {
            Fail(m_iLine, "has text after the closing double quote of " + sField +
                              ". Put the whole value between the double quotes.");
        }
        return sValue;
    }
    // min turns npos into the text's size, so a last field with no line end runs to the end of the
    // text.
    const size_t end = std::min(m_sText.find_first_of(",\r\n", m_position), m_sText.size());
    std::string sValue = m_sText.substr(m_position, end - m_position);
    m_position = end;
    // Trailing blanks are cut here; leading ones went in SkipBlanks. A field of blanks only gives
    // npos, and npos + 1 wraps to 0, so the field becomes empty.
    return sValue.erase(sValue.find_last_not_of(kBlanks) + 1);
}

void DependencyCatalogueReader::SkipBlanks() {
    m_position = std::min(m_sText.find_first_not_of(kBlanks, m_position), m_sText.size());
}

// Lines of blanks only, so that an empty last line or a spaced-out file reads as it looks.
void DependencyCatalogueReader::SkipBlankLines() {
    for (;;) {
        const size_t lineStart = m_position;
        SkipBlanks();
        if (AtEnd()) {
            return;
        }
        if (!AtLineEnd()) {
            m_position = lineStart;
            return;
        }
        SkipLineEnd();
    }
}

// CR LF, LF or a lone CR.
void DependencyCatalogueReader::SkipLineEnd() {
    if (m_position < m_sText.size() && m_sText[m_position] == '\r') {
        ++m_position;
    }
    if (m_position < m_sText.size() && m_sText[m_position] == '\n') {
        ++m_position;
    }
    ++m_iLine;
}

bool DependencyCatalogueReader::AtFieldEnd() const {
    return AtLineEnd() || m_sText[m_position] == ',';
}

bool DependencyCatalogueReader::AtLineEnd() const {
    return AtEnd() || m_sText[m_position] == '\r' || m_sText[m_position] == '\n';
}

// Reading stops at the line, so that a record is never taken from the middle of another.
void DependencyCatalogueReader::Fail(int iLine, const std::string& sProblem) const {
    const std::string sLine = std::to_string(iLine);
    throw Failure("Line " + sLine + " of the dependency catalogue \"" + m_sPath + "\" " +
                  sProblem + " The records after line " + sLine + " were not read.");
}

}  // namespace glimforge

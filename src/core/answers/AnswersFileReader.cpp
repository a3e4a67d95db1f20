/*
 * Reads an answers file into an AnswersFile. ReadAnswersFile checks that the path is UTF-8 and
 * names a readable file, then ReadAnswersText parses the text with AnswersFields::Parse.
 * AnswersReader then walks the parsed JSON: format version first, then the allowed top-level
 * names, then each field in turn. Every problem ends in AnswersFields::Refuse, which throws a
 * Failure naming the file, so a returned AnswersFile passed every check. Relative paths are taken
 * from the answers file's own folder.
 */
#include "core/answers/AnswersFileReader.h"

#include "core/answers/AnswersFields.h"
#include "core/answers/AnswersFormat.h"
#include "core/platform/FileSystem.h"
#include "core/platform/NativePath.h"
#include "core/platform/Text.h"
#include "core/platform/Utf8.h"

namespace glimforge {

namespace {

// Refuse does not return, so reaching the end means the whole file was read into sText.
std::string ReadAnswersBytes(const AnswersFields& fields, const std::string& sPath) {
    // A named pipe is told rather than waited on.
    if (const std::string sReason = NotAFileReason(sPath); !sReason.empty()) {
        fields.Refuse(sReason + ". Check its path.");
    }
    std::string sText;
    const std::string sProblem = ReadWholeFile(sPath, sText);
    if (!sProblem.empty()) {
        fields.Refuse("cannot be read: " + sProblem + ". Check that it is a file you may read.");
    }
    return sText;
}

// A content file entry may hold only these two fields; CheckFieldNames refuses any other.
const std::vector<const char*> kContentFileFields = {AnswersField::kPath,
                                                     AnswersField::kRegisterAsActiveX};

class AnswersReader {
public:
    // m_fields is declared before m_sFolder and so is built first, which FolderOf needs to refuse
    // a path; reordering the members would break that.
    AnswersReader(const std::string& sPath, const AnswersJson& file)
        : m_fields(sPath), m_file(file), m_sFolder(FolderOf(sPath)) {}

    AnswersFile Read() const {
        // The version is checked before the field names, so a file of another version is told
        // about its version rather than about a field it does not know.
        CheckFormatVersion();
        m_fields.CheckFieldNames(
            m_file, "",
            {AnswersField::kFormatVersion, AnswersField::kName, AnswersField::kDestination,
             AnswersField::kDependencies, AnswersField::kContentFiles, AnswersField::kScreens,
             AnswersField::kClosingOptions});
        // The list of given content paths starts empty and is filled by ContentFiles, in step with
        // the content list.
        AnswersFile read{m_fields.File(), {}, {}};
        PackageAnswers& answers = read.answers;
        answers.name = m_fields.Text(m_file, "", AnswersField::kName);
        answers.packageDirectory = Destination();
        answers.dependencies = m_fields.TextList(m_file, "", AnswersField::kDependencies);
        answers.contentFiles = ContentFiles(read.givenContentPaths);
        answers.screens = Screens();
        answers.closingOptions = ClosingOptions();
        return read;
    }

private:
    // The answers file's folder, from which its relative paths are taken.
    std::string FolderOf(const std::string& sPath) const {
        std::string sFullPath = sPath;
        std::string sReason;
        if (!MakeFullPath(sFullPath, sReason)) {
            // The current folder is gone (deleted under the running program).
            m_fields.Refuse(
                "is given by a relative path, but the current folder from which it is "
                "taken cannot be found: " +
                sReason + ". Give its full path.");
        }
        return FromNativePath(ToNativePath(sFullPath).parent_path());
    }

    void CheckFormatVersion() const {
        // This comes before any kind check, so text that is not a JSON object, or lacks the
        // version, is told that it is not an answers file at all.
        if (!m_file.is_object() || !m_file.contains(AnswersField::kFormatVersion)) {
            m_fields.Refuse("is not a Glimforge answers file: it has no field \"" +
                            std::string(AnswersField::kFormatVersion) +
                            "\". Save the answers from the wizard's last page to make one.");
        }
        const AnswersJson& version = m_fields.WholeNumber(m_file, "", AnswersField::kFormatVersion);
        // WholeNumber takes a signed or unsigned number, and the JSON comparison holds across
        // both; dump shows the refused value as JSON writes it.
        if (version != kAnswersFormatVersion) {
            m_fields.Refuse("has the format version " + version.dump() +
                            ", which this Glimforge does not read: it reads version " +
                            std::to_string(kAnswersFormatVersion) +
                            ". Open the file with the Glimforge that wrote it, or save the "
                            "answers again from this one.");
        }
    }

    // Blanks around the destination do not count, as on page 2.
    std::string Destination() const {
        const std::string sDestination = m_fields.Text(m_file, "", AnswersField::kDestination);
        if (HoldsNul(sDestination)) {
            RefuseNulInPath(AnswersField::kDestination);
        }
        const std::string sTrimmed = TrimSpaces(sDestination);
        // Blank-only text is kept exactly as given; otherwise " out " becomes PathFrom(m_sFolder,
        // "out").
        return sTrimmed.empty() ? sDestination : PathFrom(m_sFolder, sTrimmed);
    }

    std::vector<ContentFile> ContentFiles(std::vector<std::string>& givenPaths) const {
        const AnswersJson& files = m_fields.List(m_file, "", AnswersField::kContentFiles);
        std::vector<ContentFile> contentFiles;
        contentFiles.reserve(files.size());
        givenPaths.reserve(files.size());
        for (size_t i = 0; i < files.size(); ++i) {
            const std::string sEntry = ElementPath(AnswersField::kContentFiles, i);
            m_fields.CheckFieldNames(files[i], sEntry, kContentFileFields);
            std::string sGiven = m_fields.Text(files[i], sEntry, AnswersField::kPath);
            // The NUL check comes before PathFrom, so no path is formed from such text.
            if (HoldsNul(sGiven)) {
                RefuseNulInPath(ContentPathField(i));
            }
            std::string sPath = PathFrom(m_sFolder, sGiven);
            // An empty entry means PathFrom left the path as written; otherwise the text as
            // written is kept. Thus a relative "a.ocx" keeps "a.ocx" here, in step with
            // contentFiles.
            givenPaths.push_back(sGiven == sPath ? std::string() : std::move(sGiven));
            contentFiles.push_back({std::move(sPath), m_fields.Truth(files[i], sEntry,
                                                                     AnswersField::kRegisterAsActiveX)});
        }
        return contentFiles;
    }

    // The system would read a path only up to a NUL and so take another file than the
    // one checked.
    static bool HoldsNul(const std::string& sPath) { return sPath.find('\0') != std::string::npos; }
    [[noreturn]] void RefuseNulInPath(const std::string& sField) const {
        m_fields.Refuse("gives " + Quoted(sField) +
                        " a path that holds a NUL character, which no path can hold. Correct "
                        "the path.");
    }

    ScreenEntries Screens() const {
        const AnswersJson& screens = m_fields.Group(m_file, "", AnswersField::kScreens);
        std::vector<const char*> names;
        // The allowed names and the fields read come from the one table, whose entry member points
        // into ScreenEntries.
        for (const ScreenField& field : kScreenFields) {
            names.push_back(field.name);
        }
        m_fields.CheckFieldNames(screens, AnswersField::kScreens, names);
        ScreenEntries entries;
        for (const ScreenField& field : kScreenFields) {
            entries.*field.entry = m_fields.Text(screens, AnswersField::kScreens, field.name);
        }
        return entries;
    }

    std::array<bool, 4> ClosingOptions() const {
        const AnswersJson& options = m_fields.Group(m_file, "", AnswersField::kClosingOptions);
        m_fields.CheckFieldNames(
            options, AnswersField::kClosingOptions,
            std::vector<const char*>(kClosingOptionFields.begin(), kClosingOptionFields.end()));
        std::array<bool, 4> closing{};
        // closing[i] takes the i-th name of kClosingOptionFields, so that table's order sets the
        // order of the options.
        for (size_t i = 0; i < closing.size(); ++i) {
            closing[i] =
                m_fields.Truth(options, AnswersField::kClosingOptions, kClosingOptionFields[i]);
        }
        return closing;
    }

    AnswersFields m_fields;
    const AnswersJson& m_file;
    std::string m_sFolder;  // relative paths are taken from here
};

}  // namespace

AnswersFile ReadAnswersFile(const std::string& sPath) {
    const AnswersFields fields(sPath);
    // This check comes before the file is touched at all.
    if (!IsUtf8(sPath)) {
        // Its relative paths could not be formed from it, nor could a message name it.
        fields.Refuse(
            "has a name that is not UTF-8 text. Rename the file, or move it to a "
            "folder whose name is, and open it again.");
    }
    return ReadAnswersText(ReadAnswersBytes(fields, sPath), sPath);
}

AnswersFile ReadAnswersText(const std::string& sText, const std::string& sPath) {
    const AnswersFields fields(sPath);
    // The reader holds only a reference to this JSON, which lasts until Read has returned its
    // result by value. sPath still gives the folder for relative paths and names the file in
    // refusals.
    const AnswersJson file = fields.Parse(sText);
    return AnswersReader(sPath, file).Read();
}

}  // namespace glimforge

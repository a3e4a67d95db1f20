#include "core/answers/AnswersFileReader.h"

#include <deque>
#include <exception>
#include <filesystem>
#include <system_error>
#include <unordered_map>

#include "core/answers/AnswersFields.h"
#include "core/answers/AnswersFormat.h"
#include "core/checks/ScreenSaverName.h"
#include "core/content/ContentFileRule.h"
#include "core/content/FileNameOnly.h"
#include "core/generator/ScreenEntriesCheck.h"
#include "core/platform/Failure.h"
#include "core/platform/FileSystem.h"
#include "core/platform/NativePath.h"
#include "core/platform/ParallelEach.h"
#include "core/platform/Text.h"
#include "core/platform/Utf8.h"

namespace glimforge {

namespace {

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

const std::vector<const char*> kContentFileFields = {AnswersField::kPath,
                                                     AnswersField::kRegisterAsActiveX};

std::string ContentPathField(size_t iFile) {
    return ElementPath(AnswersField::kContentFiles, iFile) + "." + AnswersField::kPath;
}

class AnswersReader {
public:
    AnswersReader(const std::string& sPath, const AnswersJson& file)
        : m_fields(sPath), m_file(file), m_sFolder(FolderOf(sPath)) {}

    PackageAnswers Read() const {
        CheckFormatVersion();
        m_fields.CheckFieldNames(
            m_file, "",
            {AnswersField::kFormatVersion, AnswersField::kName, AnswersField::kDestination,
             AnswersField::kDependencies, AnswersField::kContentFiles, AnswersField::kScreens,
             AnswersField::kClosingOptions});
        PackageAnswers answers;
        answers.name = Name();
        answers.packageDirectory = Destination();
        answers.dependencies = m_fields.TextList(m_file, "", AnswersField::kDependencies);
        answers.contentFiles = ContentFiles();
        answers.screens = Screens();
        answers.closingOptions = ClosingOptions();
        return answers;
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
        if (!m_file.is_object() || !m_file.contains(AnswersField::kFormatVersion)) {
            m_fields.Refuse("is not a Glimforge answers file: it has no field \"" +
                            std::string(AnswersField::kFormatVersion) +
                            "\". Save the answers from the wizard's last page to make one.");
        }
        const AnswersJson& version = m_fields.WholeNumber(m_file, "", AnswersField::kFormatVersion);
        if (version != kAnswersFormatVersion) {
            m_fields.Refuse("has the format version " + version.dump() +
                            ", which this Glimforge does not read: it reads version " +
                            std::to_string(kAnswersFormatVersion) +
                            ". Open the file with the Glimforge that wrote it, or save the "
                            "answers again from this one.");
        }
    }

    std::string Name() const {
        std::string sName = m_fields.Text(m_file, "", AnswersField::kName);
        if (CharacterCount(sName) > kLongestScreenSaverName) {
            m_fields.Refuse("gives a \"" + std::string(AnswersField::kName) + "\" of " +
                            std::to_string(CharacterCount(sName)) +
                            " characters, but a screen saver name holds at most " +
                            std::to_string(kLongestScreenSaverName) + ". Shorten it.");
        }
        return sName;
    }

    // Blanks around the destination do not count, as on page 2.
    std::string Destination() const {
        const std::string sDestination = m_fields.Text(m_file, "", AnswersField::kDestination);
        if (HoldsNul(sDestination)) {
            RefuseNulInPath(AnswersField::kDestination);
        }
        const std::string sTrimmed = TrimSpaces(sDestination);
        return sTrimmed.empty() ? sDestination : PathFrom(m_sFolder, sTrimmed);
    }

    std::vector<ContentFile> ContentFiles() const {
        const AnswersJson& files = m_fields.List(m_file, "", AnswersField::kContentFiles);
        if (files.size() > static_cast<size_t>(kMostContentFiles)) {
            m_fields.Refuse("lists " + std::to_string(files.size()) +
                            " content files, but the content list holds at most " +
                            std::to_string(kMostContentFiles) + ". Leave some of them out.");
        }
        std::vector<ListedFile> listed(files.size());
        ForEachIndexInParallel(files.size(), [&](size_t i) { listed[i] = LookAt(files[i], i); });
        std::vector<ContentFile> contentFiles;
        contentFiles.reserve(files.size());
        FileOfName fileOfName;
        fileOfName.reserve(files.size());
        for (size_t i = 0; i < listed.size(); ++i) {
            ListedFile& file = listed[i];
            if (file.refusal) {
                std::rethrow_exception(file.refusal);
            }
            const auto [first, bNew] = fileOfName.emplace(std::move(file.sFoldedName), i);
            if (!bNew) {
                m_fields.Refuse(
                    Naming(file.sGiven, i) + "but " + Quoted(ContentPathField(first->second)) +
                    " already names a file of the name " + Quoted(FileNameOnly(file.sPath)) +
                    ". A package holds one file of each name: leave one of them out.");
            }
            if (!file.sNotAFile.empty()) {
                m_fields.Refuse(Naming(file.sGiven, i) + "which " + file.sNotAFile +
                                ". Put the file in its place, or leave it out of the answers "
                                "file.");
            }
            if (file.markRefusal) {
                std::rethrow_exception(file.markRefusal);
            }
            contentFiles.push_back({std::move(file.sPath), file.bMarked});
        }
        return contentFiles;
    }

    // The position of each listed file under its case-folded name, as the content list tells
    // names apart: a second file of a name is refused with the first one's position.
    using FileOfName = std::unordered_map<std::string, size_t>;

    // What the rules of the content list make of one entry on its own, so that the wizard
    // takes every file as it is. The entries are looked at side by side (a look for the
    // file waits mostly on the system), and refused in list order: each by its fields and
    // its name, by a name listed before it, by its file, and last by its mark.
    struct ListedFile {
        std::exception_ptr refusal;  // of the entry's fields or name
        std::string sGiven;
        std::string sPath;
        std::string sFoldedName;
        std::string sNotAFile;  // why no file that can be read is there; empty when one is
        bool bMarked = false;
        std::exception_ptr markRefusal;
    };

    ListedFile LookAt(const AnswersJson& entry, size_t iFile) const {
        ListedFile file;
        const std::string sEntry = ElementPath(AnswersField::kContentFiles, iFile);
        try {
            m_fields.CheckFieldNames(entry, sEntry, kContentFileFields);
            file.sGiven = m_fields.Text(entry, sEntry, AnswersField::kPath);
            if (HoldsNul(file.sGiven)) {
                RefuseNulInPath(ContentPathField(iFile));
            }
            file.sPath = PathFrom(m_sFolder, file.sGiven);
            const std::string sName = FileNameOnly(file.sPath);
            if (const std::string sProblem = ContentFileNameProblem(sName); !sProblem.empty()) {
                m_fields.Refuse(Naming(file.sGiven, iFile) + "whose name " + sProblem +
                                ". Screen savers are installed on Windows: rename the file and "
                                "change its path in the answers file.");
            }
            file.sFoldedName = FoldCase(sName);
        } catch (const Failure&) {
            file.refusal = std::current_exception();
            return file;
        }
        file.sNotAFile = NotAFileReason(file.sPath);
        try {
            file.bMarked = m_fields.Truth(entry, sEntry, AnswersField::kRegisterAsActiveX);
        } catch (const Failure&) {
            file.markRefusal = std::current_exception();
        }
        return file;
    }

    // How a refusal of a content file begins.
    static std::string Naming(const std::string& sGiven, size_t iFile) {
        return "names the content file " + Quoted(sGiven) + " in " +
               Quoted(ContentPathField(iFile)) + ", ";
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
        for (const ScreenField& field : kScreenFields) {
            names.push_back(field.name);
        }
        m_fields.CheckFieldNames(screens, AnswersField::kScreens, names);
        ScreenEntries entries;
        for (const ScreenField& field : kScreenFields) {
            entries.*field.entry = m_fields.Text(screens, AnswersField::kScreens, field.name);
        }
        const ScreenEntryRefusal refusal = FirstScreenEntryRefusal(entries);
        for (const ScreenField& field : kScreenFields) {
            if (field.entry == refusal.entry) {
                m_fields.Refuse("gives " +
                                Quoted(std::string(AnswersField::kScreens) + "." + field.name) +
                                " an answer the wizard refuses:\r\n" + refusal.sMessage);
            }
        }
        return entries;
    }

    std::array<bool, 4> ClosingOptions() const {
        const AnswersJson& options = m_fields.Group(m_file, "", AnswersField::kClosingOptions);
        m_fields.CheckFieldNames(
            options, AnswersField::kClosingOptions,
            std::vector<const char*>(kClosingOptionFields.begin(), kClosingOptionFields.end()));
        std::array<bool, 4> closing{};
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

PackageAnswers ReadAnswersFile(const std::string& sPath) {
    const AnswersFields fields(sPath);
    if (!IsUtf8(sPath)) {
        // Its relative paths could not be formed from it, nor could a message name it.
        fields.Refuse(
            "has a name that is not UTF-8 text. Rename the file, or move it to a "
            "folder whose name is, and open it again.");
    }
    return ReadAnswersText(ReadAnswersBytes(fields, sPath), sPath);
}

PackageAnswers ReadAnswersText(const std::string& sText, const std::string& sPath) {
    const AnswersFields fields(sPath);
    const AnswersJson file = fields.Parse(sText);
    return AnswersReader(sPath, file).Read();
}

std::vector<std::string> TickedDependencies(const std::string& sAnswersFile,
                                            const std::vector<std::string>& answeredNames,
                                            const std::vector<std::string>& listNames) {
    // The entries of each name, in list order, folded once, so that ticking a long list
    // does not compare every answer with every entry.
    std::unordered_map<std::string, std::deque<size_t>> entriesByName;
    for (size_t iEntry = 0; iEntry < listNames.size(); ++iEntry) {
        entriesByName[FoldCase(listNames[iEntry])].push_back(iEntry);
    }
    std::vector<bool> ticks(listNames.size(), false);
    for (size_t iAnswer = 0; iAnswer < answeredNames.size(); ++iAnswer) {
        const auto entries = entriesByName.find(FoldCase(answeredNames[iAnswer]));
        if (entries == entriesByName.end() || entries->second.empty()) {
            throw Failure(AnswersFileRefusal(
                sAnswersFile, "ticks the dependency " + Quoted(answeredNames[iAnswer]) + " in " +
                                  Quoted(ElementPath(AnswersField::kDependencies, iAnswer)) +
                                  ", but the dependency catalogue offers no such dependency to "
                                  "tick there. Leave it out of the answers file, or add it to "
                                  "the catalogue."));
        }
        ticks[entries->second.front()] = true;
        entries->second.pop_front();
    }
    std::vector<std::string> ticked;
    for (size_t iEntry = 0; iEntry < listNames.size(); ++iEntry) {
        if (ticks[iEntry]) {
            ticked.push_back(listNames[iEntry]);
        }
    }
    return ticked;
}

}  // namespace glimforge

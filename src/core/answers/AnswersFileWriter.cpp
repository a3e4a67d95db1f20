/*
 * Turns the answers into the text of an answers file and saves it. AnswersFileText builds an
 * ordered JSON object from the field names the reader shares, so a saved file lists its fields in
 * a fixed order. WriteAnswersFile builds the whole text before it touches the disk, so a failed
 * conversion leaves any existing file as it was. It hands the text to ReplaceWholeFile and turns
 * either kind of problem into a Failure.
 */
#include "core/answers/AnswersFileWriter.h"

#include <nlohmann/json.hpp>

#include "core/answers/AnswersFormat.h"
#include "core/platform/Failure.h"
#include "core/platform/FileReplacement.h"

namespace glimforge {

namespace {

using Json = nlohmann::ordered_json;  // fields in the order a person reads them

// Each content file becomes an object holding its path and its registration flag, and the array
// keeps the list's order.
Json ContentFilesJson(const std::vector<ContentFile>& contentFiles) {
    Json files = Json::array();
    for (const ContentFile& file : contentFiles) {
        files.push_back({{AnswersField::kPath, file.path},
                         {AnswersField::kRegisterAsActiveX, file.registerAsActiveX}});
    }
    return files;
}

// Each row of kScreenFields pairs a name with a member pointer, and screens.*field.entry reads
// that member. The object gets the nine strings in page order, so a new screen entry needs only a
// new row there.
Json ScreensJson(const ScreenEntries& screens) {
    Json fields = Json::object();
    for (const ScreenField& field : kScreenFields) {
        fields[field.name] = screens.*field.entry;
    }
    return fields;
}

// Index i of the options goes under kClosingOptionFields[i]. For example, options[0] set to true
// writes "closeOnMouseMove": true.
Json ClosingOptionsJson(const std::array<bool, 4>& options) {
    Json fields = Json::object();
    for (size_t i = 0; i < options.size(); ++i) {
        fields[kClosingOptionFields[i]] = options[i];
    }
    return fields;
}

}  // namespace

std::string AnswersFileText(const PackageAnswers& answers) {
    Json file = Json::object();
    file[AnswersField::kFormatVersion] = kAnswersFormatVersion;
    file[AnswersField::kName] = answers.name;
    file[AnswersField::kDestination] = answers.packageDirectory;
    file[AnswersField::kDependencies] = answers.dependencies;
    file[AnswersField::kContentFiles] = ContentFilesJson(answers.contentFiles);
    file[AnswersField::kScreens] = ScreensJson(answers.screens);
    file[AnswersField::kClosingOptions] = ClosingOptionsJson(answers.closingOptions);
    // dump(2) indents by two spaces. The added newline ends the file with a line break.
    return file.dump(2) + "\n";
}

void WriteAnswersFile(const std::string& sPath, const PackageAnswers& answers) {
    std::string sText;
    // nlohmann's dump throws type_error when a string is not valid UTF-8, which is why only this
    // call is guarded.
    try {
        sText = AnswersFileText(answers);
    } catch (const Json::type_error&) {
        throw Failure("The answers could not be saved: one of them is not UTF-8 text.");
    }
    // An empty problem means the file was replaced. Any other text is the reason, quoted in the
    // Failure.
    const std::string sProblem = ReplaceWholeFile(sPath, sText);
    if (!sProblem.empty()) {
        throw Failure("The answers could not be saved to \"" + sPath + "\": " + sProblem +
                      ". Choose a folder you may write to, and save them again.");
    }
}

}  // namespace glimforge

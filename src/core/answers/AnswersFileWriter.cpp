#include "core/answers/AnswersFileWriter.h"

#include <nlohmann/json.hpp>

#include "core/answers/AnswersFormat.h"
#include "core/platform/Failure.h"
#include "core/platform/FileSystem.h"

namespace glimforge {

namespace {

using Json = nlohmann::ordered_json;  // fields in the order a person reads them

Json ContentFilesJson(const SavedAnswers& answers) {
    Json files = Json::array();
    const std::vector<std::string>& paths = answers.package.contentFiles;
    for (size_t i = 0; i < paths.size(); ++i) {
        files.push_back(
            {{AnswersField::kPath, paths[i]},
             {AnswersField::kRegisterAsActiveX, bool(answers.registrationMarks.at(i))}});
    }
    return files;
}

Json ScreensJson(const ScreenEntries& screens) {
    Json fields = Json::object();
    for (const ScreenField& field : kScreenFields) {
        fields[field.name] = screens.*field.entry;
    }
    return fields;
}

Json ClosingOptionsJson(const std::array<bool, 4>& options) {
    Json fields = Json::object();
    for (size_t i = 0; i < options.size(); ++i) {
        fields[kClosingOptionFields[i]] = options[i];
    }
    return fields;
}

}  // namespace

std::string AnswersFileText(const SavedAnswers& answers) {
    const PackageAnswers& package = answers.package;
    Json file = Json::object();
    file[AnswersField::kFormatVersion] = kAnswersFormatVersion;
    file[AnswersField::kName] = package.name;
    file[AnswersField::kDestination] = package.packageDirectory;
    file[AnswersField::kDependencies] = package.dependencies;
    file[AnswersField::kContentFiles] = ContentFilesJson(answers);
    file[AnswersField::kScreens] = ScreensJson(package.screens);
    file[AnswersField::kClosingOptions] = ClosingOptionsJson(package.closingOptions);
    return file.dump(2) + "\n";
}

void WriteAnswersFile(const std::string& sPath, const SavedAnswers& answers) {
    std::string sText;
    try {
        sText = AnswersFileText(answers);
    } catch (const Json::type_error&) {
        throw Failure("The answers could not be saved: one of them is not UTF-8 text.");
    }
    const std::string sProblem = ReplaceWholeFile(sPath, sText);
    if (!sProblem.empty()) {
        throw Failure("The answers could not be saved to \"" + sPath + "\": " + sProblem +
                      ". Choose a folder you may write to, and save them again.");
    }
}

}  // namespace glimforge

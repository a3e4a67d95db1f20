/*
 * Moves registration marks between the details store and SavedAnswers, one per content file in
 * list order: RegistrationMarksOf reads them and MarkRegistrations writes them back.
 */
#include "core/answers/SavedAnswers.h"

namespace glimforge {

std::vector<bool> RegistrationMarksOf(const std::vector<std::string>& contentFiles,
                                      FileDetails& fileDetails) {
    std::vector<bool> marks;
    for (const std::string& sPath : contentFiles) {
        marks.push_back(fileDetails.GetFileDetails(sPath)->bIsActiveX);
    }
    return marks;
}

void MarkRegistrations(const SavedAnswers& answers, FileDetails& fileDetails) {
    const std::vector<std::string>& contentFiles = answers.package.contentFiles;
    for (size_t i = 0; i < contentFiles.size(); ++i) {
        // at throws std::out_of_range if there are fewer marks than content files.
        fileDetails.GetFileDetails(contentFiles[i])->bIsActiveX = answers.registrationMarks.at(i);
    }
}

}  // namespace glimforge

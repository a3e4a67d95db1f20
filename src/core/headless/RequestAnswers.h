#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/checks/DestinationCheck.h"
#include "core/content/DependencyCatalogue.h"
#include "core/headless/ProgramRequest.h"
#include "core/model/PackageAnswers.h"
#include "core/platform/FileSystem.h"

namespace glimforge {

// The answers of a request without a window, judged as the wizard's pages judge them, in page
// order. Each refusal is a Failure, one of a page's check an AnswerRefused with the page's
// message id; only the destination, made when it is missing, is ever written.
class RequestAnswers {
public:
    // Warnings about the dependency catalogue go to err.
    RequestAnswers(const ProgramRequest& request, const std::string& sApplicationFolder,
                   std::ostream& err)
        : m_request(request), m_sApplicationFolder(sApplicationFolder), m_err(err) {}

    // Every answer; the destination, which --check does not need, only when asked for: --dest
    // or the answers give it, and the package directory is then the one it names.
    PackageAnswers Judged(bool bWithDestination);

    // Makes the judged destination when it is missing.
    void MakeMissingDestination() const;

    // The sizes of the content files as the judgement looked at them, for the package's plan.
    const std::vector<FileSizeLook>& ContentLooks() const { return m_contentLooks; }

private:
    // Page 2's check of the destination that --dest or the answers file sFile gives.
    void JudgeDestination(const std::string& sFile, const std::string& sAnswered);
    // The refusal of the destination, after where it comes from.
    std::string Refusing(const std::string& sMessage) const;
    // Page 3's list as the window shows it.
    glimforge::DependencyOffer DependencyOffer() const;

    const ProgramRequest& m_request;
    const std::string& m_sApplicationFolder;
    std::ostream& m_err;
    std::string m_sDestination;  // as --dest or the answers give it
    std::string m_sSource;       // where the destination comes from, for a refusal
    DestinationInspection m_destination;
    std::vector<FileSizeLook> m_contentLooks;
};

}  // namespace glimforge

/*
 * Reads the answers file a request names and judges it as the wizard's pages would. It keeps what
 * later steps need: the look at each content file, and the destination with where it came from.
 * MakeMissingDestination acts on the destination that Judged(true) found, and Refusing puts that
 * source in front of each destination refusal.
 */
#include "core/headless/RequestAnswers.h"

#include "core/answers/AnswersFields.h"
#include "core/answers/AnswersFormat.h"
#include "core/answers/AnswersJudgement.h"
#include "core/checks/PageChecks.h"
#include "core/content/ContentFileRule.h"
#include "core/content/DependencyCatalogue.h"
#include "core/headless/ConsoleReporter.h"
#include "core/platform/Failure.h"
#include "core/platform/Text.h"

namespace glimforge {

PackageAnswers RequestAnswers::Judged(bool bWithDestination) {
    AnswersFile file = ReadAnswersFile(m_request.answersFile);
    AnswersJudgement judgement;
    // Looked at before the judgement, so that the plan shares page 4's look at each file.
    if (file.answers.contentFiles.size() <= static_cast<std::size_t>(kMostContentFiles)) {
        // Past kMostContentFiles no file is looked at, and the judgement gets no looks at all.
        m_contentLooks = LookAtContentFiles(file.answers.contentFiles);
        judgement.contentLooks = &m_contentLooks;
    }
    judgement.dependencyOffer = [this] { return DependencyOffer(); };
    if (bWithDestination) {
        // The path and the answered folder are copied into the lambda because file is moved into
        // JudgeAnswers below.
        judgement.checkDestination = [this, sFile = file.path,
                                      sAnswered = file.answers.packageDirectory] {
            JudgeDestination(sFile, sAnswered);
        };
    }
    PackageAnswers answers = JudgeAnswers(std::move(file), judgement);
    if (bWithDestination) {
        // The answered folder is replaced by the one JudgeDestination inspected, which --dest may
        // have chosen.
        answers.packageDirectory = PackageDirectoryOf(m_destination);
    }
    return answers;
}

void RequestAnswers::MakeMissingDestination() const {
    if (m_destination.state != DestinationState::Missing) {
        return;
    }
    try {
        MakeDestination(m_destination.path);
    } catch (const Failure& refusal) {
        // The failure is rethrown with the source and the folder in front, in the same form as the
        // destination page's refusals.
        throw Failure(Refusing(refusal.Description()));
    }
}

void RequestAnswers::JudgeDestination(const std::string& sFile, const std::string& sAnswered) {
    m_sDestination = sAnswered;
    m_sSource = AnswersFileRefusal(sFile, "gives the destination");
    // --dest wins over the file's own destination, so an empty destination in the file is refused
    // only when --dest is absent.
    if (m_request.destination) {
        m_sDestination = *m_request.destination;  // a relative one is taken from the current folder
        m_sSource = "--dest gives the destination";
    } else if (TrimSpaces(m_sDestination).empty()) {
        throw AnswerRefused(MessageId::DestinationRefused,
                            AnswersFileRefusal(sFile,
                                               "gives no destination. Name the package folder "
                                               "with --dest DIR, or in its field \"" +
                                                   std::string(AnswersField::kDestination) + "\"."));
    }
    m_destination = InspectDestination(m_sDestination);
    const std::vector<Refusal> refusals = CheckDestinationPage(m_destination);
    if (!refusals.empty()) {
        // Only the page's first refusal is told.
        throw AnswerRefused(refusals.front().id, Refusing(refusals.front().message));
    }
}

std::string RequestAnswers::Refusing(const std::string& sMessage) const {
    // Where the message is printed, ConsoleLines turns the CR LF into the console's line end.
    return m_sSource + " " + Quoted(TrimSpaces(m_sDestination)) +
           ", which the wizard refuses:\r\n" + sMessage;
}

DependencyOffer RequestAnswers::DependencyOffer() const {
    // The type name is qualified because the member function of the same name hides it inside the
    // class.
    glimforge::DependencyOffer offer = ReadDependencyOffer(m_sApplicationFolder);
    if (!offer.unreadRest.empty()) {
        // As the window does: the line is told, and the records before it are offered.
        m_err << "Warning: " << ConsoleLines(offer.unreadRest) << std::endl;
    }
    return offer;
}

}  // namespace glimforge

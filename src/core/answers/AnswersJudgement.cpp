/*
 * Judges the answers of a file by the pages' own checks and words each refusal as a fault of the
 * file, naming the field. JudgeAnswers runs the checks in page order: name, destination,
 * dependencies, content, then screens. Each page's list of refusals goes through RefuseFirst,
 * which throws an AnswerRefused for the first refusal only, so later pages never run once one page
 * refuses. The returned answers equal the file's, except that the ticked dependencies take the
 * page-3 list's order and spelling.
 */
#include "core/answers/AnswersJudgement.h"

#include "core/answers/AnswersFields.h"
#include "core/answers/AnswersFormat.h"
#include "core/checks/DependenciesPageCheck.h"
#include "core/checks/PageChecks.h"
#include "core/checks/ScreenSaverName.h"
#include "core/content/ContentFileRule.h"
#include "core/content/FileNameOnly.h"
#include "core/platform/Text.h"
#include "core/platform/Utf8.h"

namespace glimforge {

namespace {

// The field that gives the refused answer of a page whose refusal an answers file quotes.
std::string FieldOf(const Refusal& refusal) {
    // A screen refusal carries the member pointer of its entry. Matching it against kScreenFields
    // gives a field such as "screens.aboutWidth".
    if (refusal.screen) {
        for (const ScreenField& field : kScreenFields) {
            if (field.entry == refusal.screen) {
                return std::string(AnswersField::kScreens) + "." + field.name;
            }
        }
    }
    // Without a screen entry, only DestinationUnfit points at the destination field. Every other
    // rule points at the name field.
    return refusal.rule == RefusalRule::DestinationUnfit ? AnswersField::kDestination
                                                         : AnswersField::kName;
}

// How the refusal of a content file begins.
std::string Naming(const AnswersFile& file, std::size_t iFile) {
    // An empty given path means the file gave the full path, so the stored path is quoted instead.
    // givenContentPaths needs one entry per content file, or at throws.
    const std::string& sGiven = file.givenContentPaths.at(iFile);
    return "names the content file " +
           Quoted(sGiven.empty() ? file.answers.contentFiles.at(iFile).path : sGiven) + " in " +
           Quoted(ContentPathField(iFile)) + ", ";
}

// The rules with their own wording return from the switch. The four that break fall through to a
// general wording that quotes the page's own message.
std::string Problem(const AnswersFile& file, const Refusal& refusal) {
    const PackageAnswers& answers = file.answers;
    switch (refusal.rule) {
        case RefusalRule::NameTooLong:
            return "gives a \"" + std::string(AnswersField::kName) + "\" of " +
                   std::to_string(CharacterCount(answers.name)) +
                   " characters, but a screen saver name holds at most " +
                   std::to_string(kLongestScreenSaverName) + ". Shorten it.";
        case RefusalRule::DependencyNotOffered: {
            const std::string sTicks =
                "ticks the dependency " + Quoted(answers.dependencies.at(refusal.item)) + " in " +
                Quoted(ElementPath(AnswersField::kDependencies, refusal.item)) + ", but ";
            // JudgeAnswers puts the catalogue's unread rest into reason. Non-empty means the
            // catalogue was read only in part, so the name may stand in the part not read.
            if (!refusal.reason.empty()) {
                return sTicks +
                       "the dependency catalogue could not be read whole, and no record read "
                       "offers it to tick there:\r\n" +
                       refusal.reason + "\r\nMend the catalogue, or leave the dependency out of "
                       "the answers file.";
            }
            return sTicks +
                   "the dependency catalogue offers no such dependency to tick there. Leave it "
                   "out of the answers file, or add it to the catalogue.";
        }
        case RefusalRule::TooManyContentFiles:
            return "lists " + std::to_string(answers.contentFiles.size()) +
                   " content files, but the content list holds at most " +
                   std::to_string(kMostContentFiles) + ". Leave some of them out.";
        case RefusalRule::ContentFileNameUnfit:
            return Naming(file, refusal.item) + "whose name " + refusal.reason +
                   ". Screen savers are installed on Windows: rename the file and change its "
                   "path in the answers file.";
        // firstItem is the index of the earlier content file with the same folded name. For
        // example, "a\Logo.bmp" at 0 and "b\LOGO.BMP" at 2 refuse item 2, quoting the path field
        // of item 0.
        case RefusalRule::ContentFileNameTaken:
            return Naming(file, refusal.item) + "but " +
                   Quoted(ContentPathField(refusal.firstItem)) +
                   " already names a file of the name " +
                   Quoted(FileNameOnly(answers.contentFiles.at(refusal.item).path)) +
                   ". A package holds one file of each name: leave one of them out.";
        case RefusalRule::ContentFileNotThere:
            return Naming(file, refusal.item) + "which " + refusal.reason +
                   ". Put the file in its place, or leave it out of the answers file.";
        case RefusalRule::NameUnfit:
        case RefusalRule::DestinationUnfit:
        case RefusalRule::ScreenEntryUnfit:
        case RefusalRule::StartupEntryUnlisted:
            break;
    }
    return "gives " + Quoted(FieldOf(refusal)) + " an answer the wizard refuses:\r\n" +
           refusal.message;
}

// Any later refusals in the list are dropped. The author sees one problem at a time.
void RefuseFirst(const AnswersFile& file, const std::vector<Refusal>& refusals) {
    if (!refusals.empty()) {
        throw AnswerRefused(refusals.front().id, AnswersFileRefusal(file, refusals.front()));
    }
}

}  // namespace

std::string AnswersFileRefusal(const AnswersFile& file, const Refusal& refusal) {
    return AnswersFileRefusal(file.path, Problem(file, refusal));
}

// The file is taken by value so that its dependencies can be replaced and its answers moved out
// without copying.
PackageAnswers JudgeAnswers(AnswersFile file, const AnswersJudgement& judgement) {
    const PackageAnswers& answers = file.answers;
    RefuseFirst(file, CheckNamePage(answers));
    // When the function is empty, this call runs no destination check at all.
    if (judgement.checkDestination) {
        judgement.checkDestination();
    }
    std::vector<std::string> ticked;
    if (!answers.dependencies.empty()) {
        // The catalogue is of no concern to answers that tick nothing.
        const DependencyOffer offer = judgement.dependencyOffer();
        std::vector<Refusal> refusals = CheckDependenciesPage(answers, offer.names);
        for (Refusal& refusal : refusals) {
            // Every refusal gets the same unread rest. An empty rest selects the plain "offers no
            // such dependency" wording.
            refusal.reason = offer.unreadRest;  // the name may stand in the part not read
        }
        RefuseFirst(file, refusals);
        // This runs only after every name has matched an entry. For example, "directx" ticked
        // against a list holding "DirectX" returns "DirectX".
        ticked = TickedInListOrder(answers.dependencies, offer.names);
    }
    // Sizes the caller has already looked at are reused; otherwise CheckContentPage looks at the
    // files itself.
    RefuseFirst(file, judgement.contentLooks != nullptr
                          ? CheckContentPage(answers, *judgement.contentLooks)
                          : CheckContentPage(answers));
    RefuseFirst(file, CheckScreensPage(answers));
    // With no dependencies ticked, ticked stays empty, which equals the file's empty list.
    file.answers.dependencies = std::move(ticked);
    return std::move(file.answers);
}

}  // namespace glimforge

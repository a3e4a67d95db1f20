#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "core/checks/MessageId.h"
#include "core/model/PackageAnswers.h"
#include "core/platform/Failure.h"

namespace glimforge {

// The rule an answer breaks, so that each place an answer comes from can word its refusal:
// the page with the words the author is shown there, an answers file with its field.
enum class RefusalRule {
    NameTooLong,           // longer than the name box takes
    NameUnfit,             // too short, or no name for the package's files
    DestinationUnfit,      // a destination that cannot take a package
    DependencyNotOffered,  // no entry of that name is left in the page-3 list to tick
    TooManyContentFiles,   // more files than the content list holds
    ContentFileNameUnfit,  // a name Windows or the package's code page cannot hold
    ContentFileNameTaken,  // a file listed before it has its name
    ContentFileNotThere,   // no file that can be read is there
    ScreenEntryUnfit,      // a page-5 entry the settings file cannot hold
    StartupEntryUnlisted,  // a startup entry that is neither a listed file nor a web address
};

// One answer a page's check refuses.
struct Refusal {
    Refusal(MessageId idOfMessage, RefusalRule brokenRule, std::string sMessage = {})
        : id(idOfMessage), rule(brokenRule), message(std::move(sMessage)) {}

    MessageId id;
    RefusalRule rule;
    // What the page tells the author. Empty for an answer the page's controls cannot hold,
    // which only an answers file can give: a name longer than the box takes, a dependency
    // the list does not offer, more files than the list holds, a file that is not there.
    std::string message;
    std::size_t item = 0;       // the dependency or content file refused, counted from 0
    std::size_t firstItem = 0;  // ContentFileNameTaken: the content file that has the name
    std::string ScreenEntries::*screen = nullptr;  // the page-5 entry refused
    std::string reason;  // ContentFileNameUnfit, ContentFileNotThere: what is wrong, as a phrase
};

// A refusal passed on as a Failure, in the words of the place the answers came from, with
// the message id of the refusal.
class AnswerRefused : public Failure {
public:
    AnswerRefused(MessageId id, const std::string& sDescription) : Failure(sDescription), m_id(id) {}

    MessageId Id() const { return m_id; }

private:
    MessageId m_id;
};

}  // namespace glimforge

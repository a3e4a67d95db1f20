/*
 * Builds findings and gives names for their kinds and severities. MakeFinding derives both the
 * severity and the wizard page from the kind alone, so callers pass only the source, reference,
 * line and message. KindName and SeverityName return fixed lower-case names, or "" for a value
 * outside the enum.
 */
#include "core/preflight/Finding.h"

namespace glimforge {

namespace {

// Five kinds are notes and WebAddress is info; every other kind, including one added later, falls
// to Warning.
Severity SeverityOf(FindingKind kind) {
    switch (kind) {
        case FindingKind::LetterCase:
        case FindingKind::ScreenNotHtml:
        case FindingKind::ScreenUnlisted:
        case FindingKind::RegistrationMissing:
        case FindingKind::NotChecked:
            return Severity::Note;
        case FindingKind::WebAddress:
            return Severity::Info;
        default:
            return Severity::Warning;
    }
}

// The three screen-related kinds point to kScreensPage and NoClosingOption to kClosingPage; all
// others point to kContentPage.
int PageOf(FindingKind kind) {
    switch (kind) {
        case FindingKind::ScreenNotHtml:
        case FindingKind::ScreenUnlisted:
        case FindingKind::WindowSize:
            return kScreensPage;
        case FindingKind::NoClosingOption:
            return kClosingPage;
        default:
            return kContentPage;
    }
}

}  // namespace

Finding MakeFinding(FindingKind kind, const std::string& sSource, const std::string& sReference,
                    unsigned iLine, const std::string& sMessage) {
    // Aggregate initialisation, so the values must follow the order of Finding's members.
    return {kind, SeverityOf(kind), PageOf(kind), sSource, sReference, iLine, sMessage};
}

const char* KindName(FindingKind kind) {
    switch (kind) {
        case FindingKind::MissingFile:
            return "missing-file";
        case FindingKind::FileInSubfolder:
            return "file-in-subfolder";
        case FindingKind::AbsolutePath:
            return "absolute-path";
        case FindingKind::LetterCase:
            return "letter-case";
        case FindingKind::WebAddress:
            return "web-address";
        case FindingKind::BrokenPage:
            return "broken-page";
        case FindingKind::UnreadableFile:
            return "unreadable-file";
        case FindingKind::ScreenNotHtml:
            return "screen-not-html";
        case FindingKind::ScreenUnlisted:
            return "screen-unlisted";
        case FindingKind::WindowSize:
            return "window-size";
        case FindingKind::NoClosingOption:
            return "no-closing-option";
        case FindingKind::RegistrationFails:
            return "registration-fails";
        case FindingKind::RegistrationMissing:
            return "registration-missing";
        case FindingKind::NotChecked:
            return "not-checked";
    }
    // Reached only for a value none of the cases names; callers get an empty name rather than
    // null.
    return "";
}

const char* SeverityName(Severity severity) {
    switch (severity) {
        case Severity::Warning:
            return "warning";
        case Severity::Note:
            return "note";
        case Severity::Info:
            return "info";
    }
    return "";
}

}  // namespace glimforge

#pragma once

#include <string>

#include "core/content/ContentFileRule.h"
#include "core/preflight/BaseAddress.h"

namespace glimforge {

// What a reference leads to once the package is installed: every content file lies in one
// folder (support/) beside the pages, and nothing else of the author's computer comes along.
enum class ReferenceKind {
    NotAFile,      // a fragment, mailto:, javascript:, data: and the like
    Listed,        // a content file, written as the list has it
    LetterCase,    // a content file, written in other letter case
    Missing,       // a file name the content list lacks
    InFolder,      // a path through folders, which the flat package does not have
    Absolute,      // a place on the author's computer or network
    Web,           // http:, https: or ftp:, fetched at run time
    LeadsNowhere,  // a relative reference under a <base href> from which nothing leads on
};

struct ReferenceTarget {
    ReferenceKind kind = ReferenceKind::NotAFile;
    std::string address;     // the reference as browsers read it, in one line
    std::string path;        // the local path it leads to, decoded, '/' between folders
    std::string fileName;    // the path's last part
    std::string listedName;  // the listed file of that name in any letter case; empty when none
    std::string baseHref;    // the <base href> it was read against; empty when none applied
    std::string through;     // where that base makes it lead ("images/comet.png")
};

// Where the reference leads from the base, read as a browser reads an address in a page on
// the disk: blanks around it and line breaks in it do not count, a query or fragment does not
// belong to the file, %-escapes are decoded, '\' separates folders as '/' does, and "." and
// ".." segments are resolved.
ReferenceTarget ClassifyReference(const std::string& sReference, const BaseAddress& base,
                                  const ContentNameIndex& listed);

}  // namespace glimforge

#pragma once

#include <string>
#include <string_view>

namespace glimforge {

// What a file's relative references lead from: its own folder in the package, or where the
// page's <base href> points instead.
struct BaseAddress {
    enum class Kind {
        OwnFolder,  // the folder the file lies in: no <base>, or one that leads there again
        Folder,     // another folder, relative to the file's own ("images/", "../")
        LocalPath,  // a place on the author's computer or network ("C:/Content/")
        Web,        // an http, https or ftp address
        Nowhere,    // an address of another kind (data:, mailto:), from which nothing leads on
    };
    Kind kind = Kind::OwnFolder;
    std::string href;    // the <base href> as written, in one line; empty for the own folder
    std::string folder;  // Folder, LocalPath and Web: where it leads, ending in '/'
};

// The base that a <base href> sets, read against the base before it: the page's own folder,
// or for a page in a srcdoc attribute the base of the page that holds it.
BaseAddress BaseOfHref(std::string_view href, const BaseAddress& before);

// The web address that a reference (no scheme, '\' read as '/') leads to from a web base.
std::string WebAddressFrom(const BaseAddress& base, const std::string& sReference);

}  // namespace glimforge

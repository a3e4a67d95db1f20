/*
 * Works out where a page's relative references lead from once a <base href> is read, given the
 * base in force before it. It also turns references into full web addresses from a web base.
 * BaseOfHref sorts the href by its scheme. Web schemes keep their own folder, file addresses
 * become local folders, and other schemes lead nowhere. An href with no scheme is read against the
 * earlier base, and a web base resolves it through WebAddressFrom. Folders keep their trailing
 * '/', so a relative path can be appended to them directly.
 */
#include "core/preflight/BaseAddress.h"

#include <algorithm>

#include "core/preflight/AddressParts.h"

namespace glimforge {

namespace {

// The folder part of a path: up to its last '/'.
std::string FolderOf(const std::string& sPath) {
    // With no '/' rfind gives npos, and npos + 1 wraps to 0, so the folder is empty; "a/b.htm"
    // gives "a/".
    return sPath.substr(0, sPath.rfind('/') + 1);
}

BaseAddress Base(BaseAddress::Kind kind, const std::string& sHref, std::string sFolder) {
    return {kind, sHref, std::move(sFolder)};
}

// Where the web address's path starts: after "http://host".
size_t WebPathStart(const std::string& sAddress) {
    const size_t iHost = sAddress.find("//");
    const size_t iPath =
        iHost == std::string::npos ? std::string::npos : sAddress.find('/', iHost + 2);
    return iPath == std::string::npos ? sAddress.size() : iPath;
}

}  // namespace

BaseAddress BaseOfHref(std::string_view href, const BaseAddress& before) {
    const std::string sHref = CleanedAddress(href);
    const std::string sScheme = SchemeOf(sHref);
    if (IsWebScheme(sScheme)) {
        std::string sAddress(PathPart(sHref));
        std::replace(sAddress.begin(), sAddress.end(), '\\', '/');
        const size_t iPath = WebPathStart(sAddress);
        const std::string sFolder = iPath == sAddress.size() ? sAddress + "/" : FolderOf(sAddress);
        return Base(BaseAddress::Kind::Web, sHref, sFolder);
    }
    if (sScheme == "file") {
        return Base(BaseAddress::Kind::LocalPath, sHref,
                    FolderOf(WithoutDotSegments(FileAddressPath(sHref))));
    }
    // Any other scheme gets an empty folder, and later scheme-less hrefs read against it stay
    // Nowhere.
    if (!sScheme.empty()) {
        return Base(BaseAddress::Kind::Nowhere, sHref, {});
    }
    const std::string_view path = PathPart(sHref);
    if (path.empty()) {
        return before;  // "", "#top": the address of the page itself
    }
    const std::string sPath = DecodedPath(path);
    // The href is first made a full web address against the earlier web base, and then its folder
    // is taken.
    if (before.kind == BaseAddress::Kind::Web) {
        return Base(BaseAddress::Kind::Web, sHref, FolderOf(WebAddressFrom(before, sHref)));
    }
    if (before.kind == BaseAddress::Kind::Nowhere) {
        return Base(BaseAddress::Kind::Nowhere, sHref, {});
    }
    // A rooted path ignores the earlier folder; otherwise a local base's folder is prefixed, as
    // "C:/Content/" + "img/x.htm" gives "C:/Content/img/".
    if (IsRootedPath(sPath) || before.kind == BaseAddress::Kind::LocalPath) {
        const std::string sFrom = IsRootedPath(sPath) ? "" : before.folder;
        return Base(BaseAddress::Kind::LocalPath, sHref,
                    FolderOf(WithoutDotSegments(sFrom + sPath)));
    }
    // Only OwnFolder and Folder bases remain, and their folders are relative to the file's own, so
    // own folder "" + "images/x.htm" gives "images/".
    const std::string sFolder = FolderOf(WithoutDotSegments(before.folder + sPath));
    if (sFolder.empty()) {
        return {};  // back in the file's own folder
    }
    return Base(BaseAddress::Kind::Folder, sHref, sFolder);
}

std::string WebAddressFrom(const BaseAddress& base, const std::string& sReference) {
    std::string sRelative = sReference;
    std::replace(sRelative.begin(), sRelative.end(), '\\', '/');
    if (sRelative.compare(0, 2, "//") == 0) {
        return base.folder.substr(0, base.folder.find(':') + 1) + sRelative;
    }
    const size_t iPath = WebPathStart(base.folder);
    const std::string sOrigin = base.folder.substr(0, iPath);
    // Query and fragment are split off so that dot segments are removed only from the path; with
    // neither present, iQuery is the size.
    const size_t iQuery = std::min(sRelative.find_first_of("?#"), sRelative.size());
    const std::string sPath = !sRelative.empty() && sRelative[0] == '/'
                                  ? sRelative.substr(0, iQuery)
                                  : base.folder.substr(iPath) + sRelative.substr(0, iQuery);
    return sOrigin + WithoutDotSegments(sPath) + sRelative.substr(iQuery);
}

}  // namespace glimforge

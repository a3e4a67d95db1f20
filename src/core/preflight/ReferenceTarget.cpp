/*
 * Sorts one reference into a ReferenceKind with the names the advice needs. Web schemes, file:
 * addresses, drive paths and rooted paths are decided first. Other relative paths are resolved
 * according to the base's kind and then looked up in the content list by file name alone. A
 * reference that names no file comes back as a default ReferenceTarget, which callers treat as
 * NotAFile.
 */
#include "core/preflight/ReferenceTarget.h"

#include <utility>

#include "core/preflight/AddressParts.h"

namespace glimforge {

namespace {

ReferenceTarget TargetOf(ReferenceKind kind, const std::string& sAddress, std::string sPath,
                         const ContentNameIndex& listed) {
    ReferenceTarget target;
    target.kind = kind;
    target.address = sAddress;
    // When there is no '/', rfind gives npos, and npos + 1 wraps to 0, so the whole path is the
    // name. For "a/b.png" the name is "b.png".
    target.fileName = sPath.substr(sPath.rfind('/') + 1);  // separators are all '/' by now
    target.listedName = listed.ListedNameOf(target.fileName);
    target.path = std::move(sPath);
    return target;
}

// A path relative to the package folder: a listed file, a missing one, or one in a folder.
ReferenceTarget InPackage(const std::string& sAddress, const std::string& sPath,
                          const ContentNameIndex& listed) {
    if (sPath.empty() || sPath.back() == '/') {
        return {};  // a folder, not a file
    }
    // Any '/' still present after dot segments are removed means the file sits in a subfolder.
    if (sPath.find('/') != std::string::npos) {
        return TargetOf(ReferenceKind::InFolder, sAddress, sPath, listed);
    }
    ReferenceTarget target = TargetOf(ReferenceKind::Missing, sAddress, sPath, listed);
    // The listed name found may differ from the file name in case. An exact match is Listed, while
    // "Sky.JPG" against a listed "sky.jpg" is LetterCase.
    if (!target.listedName.empty()) {
        target.kind = target.listedName == target.fileName ? ReferenceKind::Listed
                                                           : ReferenceKind::LetterCase;
    }
    return target;
}

ReferenceTarget Relative(const std::string& sAddress, const std::string& sPath,
                         const BaseAddress& base, const ContentNameIndex& listed) {
    ReferenceTarget target;
    switch (base.kind) {
        case BaseAddress::Kind::OwnFolder:
            return InPackage(sAddress, WithoutDotSegments(sPath), listed);
        case BaseAddress::Kind::Folder:
            target = InPackage(sAddress, WithoutDotSegments(base.folder + sPath), listed);
            // through keeps the path the base led to, so the advice can show it. The folder is
            // joined before dot segments are removed, so "../" can climb out of the base folder.
            target.through = target.path;
            break;
        case BaseAddress::Kind::LocalPath:
            target = TargetOf(ReferenceKind::Absolute, sAddress,
                              WithoutDotSegments(base.folder + sPath), listed);
            target.through = target.path;
            break;
        case BaseAddress::Kind::Web:
            target.kind = ReferenceKind::Web;
            target.address = sAddress;
            target.through = WebAddressFrom(base, sAddress);
            break;
        case BaseAddress::Kind::Nowhere:
            target.kind = ReferenceKind::LeadsNowhere;
            target.address = sAddress;
            break;
    }
    // A folder target returned by InPackage stays NotAFile and gets no base href, so
    // ReferenceFindings drops it.
    if (target.kind != ReferenceKind::NotAFile) {
        target.baseHref = base.href;
    }
    return target;
}

}  // namespace

ReferenceTarget ClassifyReference(const std::string& sReference, const BaseAddress& base,
                                  const ContentNameIndex& listed) {
    const std::string sCleaned = CleanedAddress(sReference);
    const std::string sScheme = SchemeOf(sCleaned);
    if (IsWebScheme(sScheme)) {
        return {ReferenceKind::Web, sCleaned, {}, {}, {}, {}, {}};
    }
    if (sScheme == "file") {
        return TargetOf(ReferenceKind::Absolute, sCleaned,
                        WithoutDotSegments(FileAddressPath(sCleaned)), listed);
    }
    const std::string_view path = PathPart(sCleaned);
    // Any other scheme, and an address with no path part, names no file.
    if (!sScheme.empty() || path.empty()) {
        return {};
    }
    const std::string sPath = DecodedPath(path);
    // A rooted path counts as absolute unless the base is a web address. With a web base, the path
    // is resolved against that address in Relative.
    if (StartsWithDrive(sPath) || (IsRootedPath(sPath) && base.kind != BaseAddress::Kind::Web)) {
        return TargetOf(ReferenceKind::Absolute, sCleaned, WithoutDotSegments(sPath), listed);
    }
    return Relative(sCleaned, sPath, base, listed);
}

}  // namespace glimforge

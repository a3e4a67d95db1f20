#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace glimforge {

// The one detail of a content file that the content list does not hold.
class clsFileDetails {
public:
    explicit clsFileDetails(std::string sPath) : sFilePathName(std::move(sPath)) {}

    std::string FileNameOnly() const;

    std::string sFilePathName;  // the path (or bare name) the record was made for
    bool bIsActiveX = false;    // register as an ActiveX control/COM component at setup
};

// One shared record per file name, compared without regard to case. Records are
// made on first request and kept for the whole run, even after their file leaves the list.
class FileDetails {
public:
    std::shared_ptr<clsFileDetails> GetFileDetails(const std::string& sFilePathName);

    // True when the file's name has a record that marks it for registration; makes no record.
    bool IsMarked(const std::string& sFilePathName) const;

private:
    std::unordered_map<std::string, std::shared_ptr<clsFileDetails>> colFileDetails;
};

}  // namespace glimforge

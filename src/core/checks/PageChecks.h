#pragma once

#include <string>
#include <vector>

#include "core/checks/DestinationCheck.h"
#include "core/checks/Refusal.h"
#include "core/model/PackageAnswers.h"
#include "core/platform/FileSystem.h"

namespace glimforge {

// One check per page of the wizard. Each judges its page's answers by every rule of the page
// and answers the refusals in the order the page meets them; none when the page may be left.
// The window's pages call their own; the answers of an answers file are judged by all of them,
// in page order. None of them writes anything.

// Page 1: a name the name box takes, and one the package's files can be named after.
std::vector<Refusal> CheckNamePage(const PackageAnswers& answers);

// Page 2: the destination as InspectDestination found it. A missing destination is no
// refusal: it can be made.
std::vector<Refusal> CheckDestinationPage(const DestinationInspection& destination);

// Page 3: each ticked name has an entry of its own in the page-3 list (listNames, in the
// list's order): the first entry of that name, in any letter case, that no name before it
// took. The window's list ticks only its own entries, so only an answers file needs it.
std::vector<Refusal> CheckDependenciesPage(const PackageAnswers& answers,
                                           const std::vector<std::string>& listNames);

// Page 4: no more files than the content list holds, each file one that Add takes into the
// list after the files before it (ContentFileObstacleOf, which the window's Add asks of each
// file as it comes), and each there as a file: in the window, a file gone from its place
// since it was added is told by the pre-flight check on page 7.
std::vector<Refusal> CheckContentPage(const PackageAnswers& answers);
// The same with the files' sizes looked at already (LookAtContentFiles).
std::vector<Refusal> CheckContentPage(const PackageAnswers& answers,
                                      const std::vector<FileSizeLook>& looks);

// One look at the size of each listed file, the files side by side, in list order: page 4's
// check and the package's plan can share it rather than each look at every file.
std::vector<FileSizeLook> LookAtContentFiles(const std::vector<ContentFile>& files);

// Page 5: every entry one that the settings file can hold, then a startup entry that names a
// listed file or holds a web address.
std::vector<Refusal> CheckScreensPage(const PackageAnswers& answers);

// Page 6 has no check: its closing options are four truths, and the screen saver runs with
// any of them.

}  // namespace glimforge

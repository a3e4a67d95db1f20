#include "core/checks/DependenciesPageCheck.h"

#include <deque>
#include <optional>
#include <unordered_map>

#include "core/checks/PageChecks.h"
#include "core/platform/Text.h"

namespace glimforge {

namespace {

// The list entry that each ticked name ticks; none for a name with no entry of its own left.
// The entries of each name are found by their folded name, folded once, so that ticking a
// long list does not compare every name with every entry.
std::vector<std::optional<std::size_t>> EntriesTicked(const std::vector<std::string>& tickedNames,
                                                      const std::vector<std::string>& listNames) {
    std::unordered_map<std::string, std::deque<std::size_t>> entriesByName;
    for (std::size_t iEntry = 0; iEntry < listNames.size(); ++iEntry) {
        entriesByName[FoldCase(listNames[iEntry])].push_back(iEntry);
    }
    std::vector<std::optional<std::size_t>> entries;
    entries.reserve(tickedNames.size());
    for (const std::string& sName : tickedNames) {
        const auto found = entriesByName.find(FoldCase(sName));
        if (found == entriesByName.end() || found->second.empty()) {
            entries.emplace_back();
            continue;
        }
        entries.emplace_back(found->second.front());
        found->second.pop_front();
    }
    return entries;
}

}  // namespace

std::vector<Refusal> CheckDependenciesPage(const PackageAnswers& answers,
                                           const std::vector<std::string>& listNames) {
    std::vector<Refusal> refusals;
    const auto entries = EntriesTicked(answers.dependencies, listNames);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i]) {
            refusals.emplace_back(MessageId::DependencyNotOffered,
                                  RefusalRule::DependencyNotOffered);
            refusals.back().item = i;
        }
    }
    return refusals;
}

std::vector<std::string> TickedInListOrder(const std::vector<std::string>& tickedNames,
                                           const std::vector<std::string>& listNames) {
    std::vector<bool> ticks(listNames.size(), false);
    for (const std::optional<std::size_t>& entry : EntriesTicked(tickedNames, listNames)) {
        if (entry) {
            ticks[*entry] = true;
        }
    }
    std::vector<std::string> ticked;
    for (std::size_t iEntry = 0; iEntry < listNames.size(); ++iEntry) {
        if (ticks[iEntry]) {
            ticked.push_back(listNames[iEntry]);
        }
    }
    return ticked;
}

}  // namespace glimforge

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/checks/DependenciesPageCheck.h"
#include "core/checks/PageChecks.h"

namespace glimforge {
namespace {

// The list as page 3 shows it; each answered name ticks the first entry of that name
// not yet ticked, so that a name the catalogue holds twice can be ticked twice.
TEST(DependenciesPageCheckTest, TicksTheFirstFreeEntryOfTheNameInAnyCase) {
    const std::vector<std::string> list = {"alpha", "Alpha", "Beta"};
    struct Row {
        std::vector<std::string> answered;
        std::vector<std::string> ticked;   // in list order and spelling
        std::optional<size_t> refused;  // the first answered name no entry is left for
    };
    const Row rows[] = {
        {{}, {}, std::nullopt},
        {{"BETA"}, {"Beta"}, std::nullopt},
        {{"Alpha"}, {"alpha"}, std::nullopt},
        {{"Beta", "alpha", "ALPHA"}, {"alpha", "Alpha", "Beta"}, std::nullopt},
        {{"Gamma"}, {}, 0},
        {{"Beta", "beta"}, {"Beta"}, 1},  // offered once only
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.answered));
        PackageAnswers answers;
        answers.dependencies = row.answered;
        const std::vector<Refusal> refusals = CheckDependenciesPage(answers, list);
        EXPECT_EQ(TickedInListOrder(row.answered, list), row.ticked);
        ASSERT_EQ(refusals.empty(), !row.refused);
        if (row.refused) {
            EXPECT_EQ(refusals.front().id, MessageId::DependencyNotOffered);
            EXPECT_EQ(refusals.front().item, *row.refused);
        }
    }
}

}  // namespace
}  // namespace glimforge

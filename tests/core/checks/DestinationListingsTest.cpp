/*
 * Checks which paths DestinationListings gives for a destination: on Windows the drive root and
 * then the path, or the path alone for a network share; elsewhere the absolute path alone. A root
 * gives itself twice on Windows, and relative, foreign-form and empty paths give nothing.
 */
#include <gtest/gtest.h>

#include "core/checks/DestinationListings.h"

namespace glimforge {
namespace {

struct ListingCase {
    const char* path;
    std::vector<std::string> listings;
};

TEST(DestinationListingsTest, ListsOnlyPathsOfAFormItMayList) {
    const ListingCase cases[] = {
#ifdef _WIN32
        {"C:\\Stars", {"C:\\", "C:\\Stars"}},
        {"d:\\", {"d:\\", "d:\\"}},
        {"\\\\server\\share\\Stars", {"\\\\server\\share\\Stars"}},
        {"\\Stars", {}},
#else
        {"/home/author/Stars", {"/home/author/Stars"}},
        {"/", {"/"}},
        {"C:\\Stars", {}},
#endif
        {"Stars", {}},
        {"", {}},
    };
    for (const ListingCase& row : cases) {
        EXPECT_EQ(DestinationListings(row.path), row.listings) << row.path;
    }
}

}  // namespace
}  // namespace glimforge

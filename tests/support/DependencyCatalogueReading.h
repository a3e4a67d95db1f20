#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/content/DependencyCatalogueReader.h"
#include "core/platform/Failure.h"

namespace glimforge {

// Lets a failing comparison show the record's fields rather than its bytes.
inline void PrintTo(const DependencyRecord& record, std::ostream* out) {
    *out << '[' << record.name << " | " << record.field2 << " | " << record.field3 << " | " << record.fileName << ']';
}

namespace test {

// What reading a whole catalogue gives: the records read before any failure, and its description.
struct CatalogueContent {
    std::vector<DependencyRecord> records;
    std::string failure;
};

inline CatalogueContent ReadWholeCatalogue(const std::string& sPath) {
    CatalogueContent content;
    try {
        DependencyCatalogueReader catalogue(sPath);
        while (!catalogue.AtEnd()) {
            content.records.push_back(catalogue.ReadRecord());
        }
    } catch (const Failure& failure) {
        content.failure = failure.Description();
    }
    return content;
}

}  // namespace test
}  // namespace glimforge

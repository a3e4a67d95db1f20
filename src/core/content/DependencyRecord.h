#pragma once

#include <string>

namespace glimforge {

// One record of a dependency catalogue, its four fields in file order.
struct DependencyRecord {
    std::string name;      // shown on page 3; matched without regard to case
    std::string field2;    // not interpreted: carried unchanged into the package catalogue
    std::string field3;    // not interpreted: carried unchanged into the package catalogue
    std::string fileName;  // the dependency's file, beside the catalogue

    bool operator==(const DependencyRecord& other) const {
        return name == other.name && field2 == other.field2 && field3 == other.field3 &&
               fileName == other.fileName;
    }
};

}  // namespace glimforge

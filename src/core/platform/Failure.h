#pragma once

#include <stdexcept>
#include <string>

namespace glimforge {

// A failed operation as the author is told of it: a description that names the
// problem and the thing it happened to, and the system's error number when there is one.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& description, int number = 0)
        : std::runtime_error(description), m_iNumber(number) {}

    std::string Description() const { return what(); }
    int Number() const { return m_iNumber; }

private:
    int m_iNumber;
};

}  // namespace glimforge

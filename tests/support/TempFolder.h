#pragma once

#include <string>

namespace glimforge::test {

// A fresh folder under the system's temporary folder, removed with everything in it
// when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_sPath; }  // no trailing separator
    std::string operator/(const std::string& sName) const;  // the path of a name inside it

private:
    std::string m_sPath;
};

// Small file helpers for fixtures.
void WriteTextFile(const std::string& sPath, const std::string& sContent);
std::string ReadTextFile(const std::string& sPath);
bool Exists(const std::string& sPath);

}  // namespace glimforge::test

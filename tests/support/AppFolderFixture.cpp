/*
 * Fills a temporary application folder for tests: each setup kit template under setupkit holds
 * "template " and its own name, dependencies.txt is empty, and help.htm holds a small page.
 */
#include "support/AppFolderFixture.h"

#include "core/platform/NativePath.h"

namespace glimforge::test {

const std::vector<std::string> kSetupKitTemplates = {
    "Glimvane.sss", "AsycFilt.sss", "MSVBVM50.sss", "Setup.xxx", "Setup.sss",
    "Setup1.xxx",   "St5unst.xxx",  "VB5StKit.sss", "GlimvaneRuntime.sss", "qmkinetx.sss",
};

AppFolderFixture::AppFolderFixture() {
    for (const std::string& sName : kSetupKitTemplates) {
        WriteTextFile(SetupKitFile(sName), "template " + sName + "\r\n");
    }
    WriteTextFile(JoinPath(m_folder / "dependencies", "dependencies.txt"), "");
    WriteTextFile(JoinPath(m_folder / "help", "help.htm"), "<html><body>Help</body></html>");
}

// Joins names under setupkit the same way the constructor wrote the templates.
std::string AppFolderFixture::SetupKitFile(const std::string& sName) const {
    return JoinPath(m_folder / "setupkit", sName);
}

}  // namespace glimforge::test

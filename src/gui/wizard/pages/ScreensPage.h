#pragma once

#include <array>

#include "gui/wizard/pages/WizardPage.h"

class QComboBox;
class QLineEdit;

namespace glimforge {

// Page 5: a page or web address for each screen of the screen saver, and the sizes
// of its About and Properties windows.
class ScreensPage : public WizardPage {
    Q_OBJECT

public:
    ScreensPage(const Seams& seams, QWidget* parent);

    void Fill(const PackageAnswers& answers) override;
    void Collect(PackageAnswers& answers) const override;
    bool Check(const PackageAnswers& answers) override;

    // Offers the listed HTML files in every screen list; typed texts stay.
    void Entering(const PackageAnswers& answers) override;

    // Every entry one the settings file can hold, and a startup entry naming a listed file or
    // a web address.
    bool ValidateStartupPage(const PackageAnswers& answers);

private:
    void FillHtmlList(QComboBox* cboList, const std::vector<std::string>& htmlFiles);
    std::array<QComboBox*, 5> ScreenLists() const;

    QComboBox* cboStartup = nullptr;
    QComboBox* cboPreview = nullptr;
    QComboBox* cboAbout = nullptr;
    QComboBox* cboProperties = nullptr;
    QComboBox* cboHelp = nullptr;
    QLineEdit* txtAboutWidth = nullptr;
    QLineEdit* txtAboutHeight = nullptr;
    QLineEdit* txtPropertiesWidth = nullptr;
    QLineEdit* txtPropertiesHeight = nullptr;
};

}  // namespace glimforge

/*
 * Lays out five editable lists, one for each screen of the screen saver, with the fixed Preview
 * size and the editable About and Properties sizes beside them. A table of rows ties each list to
 * its label, caption and ScreenEntries member, so Fill and Collect walk the lists and the table by
 * the same index. Entering refills every list with the HTML files among the content files and
 * keeps each typed text. Check hands the collected answers to the screens page check.
 */
#include "gui/wizard/pages/ScreensPage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "core/checks/PageChecks.h"
#include "core/content/ContentFileRule.h"
#include "gui/widgets/HorizontalLine.h"
#include "gui/widgets/Placement.h"
#include "gui/widgets/Twips.h"

namespace glimforge {

namespace {

QLineEdit* SizeBox(QWidget* parent, const char* name, int iLeft, int iTop, const QString& sValue) {
    // A size box is 495 twips wide and 285 high at the given twip place, and starts with the given
    // text.
    return Place(new QLineEdit(sValue, parent), name, TwipsRect(iLeft, iTop, 495, 285));
}

QLabel* FixedSize(QWidget* parent, const char* name, int iLeft, int iTop, const QString& sValue) {
    // A fixed size is a label as wide as a size box, so its number cannot be edited.
    return Place(new QLabel(sValue, parent), name, TwipsRect(iLeft, iTop, 495, 255));
}

// The screens in page order, each with the answer it holds.
struct ScreenRow {
    const char* labelName;
    const char* caption;
    const char* listName;
    // A pointer to a ScreenEntries member, through which Fill and Collect read and write the row's
    // answer.
    std::string ScreenEntries::*entry;
};
// The order must match the lists array in the constructor and ScreenLists, since both are indexed
// together with this table.
const ScreenRow kScreenRows[] = {
    {"lblSetup4", "&Screen Saver File/URL (required):", "cboStartup", &ScreenEntries::startup},
    {"lblSetup5", "&Preview File/URL (recommended):", "cboPreview", &ScreenEntries::preview},
    {"lblSetup6", "&About File/URL (optional):", "cboAbout", &ScreenEntries::about},
    // Preview has P and the Help menu H: these two take the next letter of their words.
    {"lblSetup7", "P&roperties File/URL (optional):", "cboProperties", &ScreenEntries::properties},
    {"lblSetup9", "H&elp File/URL (optional):", "cboHelp", &ScreenEntries::help},
};

}  // namespace

ScreensPage::ScreensPage(const Seams& seams, QWidget* parent)
    : WizardPage(Page::Screens, seams, parent) {
    CaptionLabel(this, "lblWidth", tr("Width"), {Twips(5640), 0});
    CaptionLabel(this, "lblHeight", tr("Height"), {Twips(6360), 0});
    LineControl(this, "Line2", QRect(Twips(6240), 0, 1, Twips(2160)), kEtchedRuleGrey);

    // The members' addresses let the loop store each list it makes in its field.
    QComboBox** lists[] = {&cboStartup, &cboPreview, &cboAbout, &cboProperties, &cboHelp};
    // Rows start 360 twips down, below the Width and Height captions, and each row takes 360 more:
    // startup sits at 360 and help at 1800.
    int iTop = 360;
    for (size_t i = 0; i < std::size(kScreenRows); ++i) {
        const ScreenRow& row = kScreenRows[i];
        QLabel* label = CaptionLabel(this, row.labelName, tr(row.caption), {0, Twips(iTop)});
        QComboBox* list =
            Place(new QComboBox(this), row.listName, TwipsRect(2520, iTop, 3015, 315));
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);  // typing names a page; it adds no entry
        // No completion: a typed "ab" must not become "about.htm" on its own; the list still
        // offers its pages.
        list->setCompleter(nullptr);
        // The buddy makes the caption's ampersand letter put the focus in its list.
        label->setBuddy(list);
        *lists[i] = list;
        iTop += 360;
    }
    // Preview's size sits on its row at 720 as fixed text.
    FixedSize(this, "lblPreviewWidth", 5640, 720, QStringLiteral("151"));
    FixedSize(this, "lblPreviewHeight", 6360, 720, QStringLiteral("111"));
    // The About (1080) and Properties (1440) rows get editable sizes with starting texts that Fill
    // replaces.
    txtAboutWidth = SizeBox(this, "txtAboutWidth", 5640, 1080, QStringLiteral("390"));
    txtAboutHeight = SizeBox(this, "txtAboutHeight", 6360, 1080, QStringLiteral("290"));
    txtPropertiesWidth = SizeBox(this, "txtPropertiesWidth", 5640, 1440, QStringLiteral("390"));
    txtPropertiesHeight = SizeBox(this, "txtPropertiesHeight", 6360, 1440, QStringLiteral("130"));
    TabOrder({cboStartup, cboPreview, cboAbout, txtAboutWidth, txtAboutHeight, cboProperties,
              txtPropertiesWidth, txtPropertiesHeight, cboHelp});  // each list, then its sizes
}

std::array<QComboBox*, 5> ScreensPage::ScreenLists() const {
    // Returned in the same order as kScreenRows.
    return {cboStartup, cboPreview, cboAbout, cboProperties, cboHelp};
}

void ScreensPage::Fill(const PackageAnswers& answers) {
    const std::array<QComboBox*, 5> lists = ScreenLists();
    for (size_t i = 0; i < lists.size(); ++i) {
        // Each list shows its row's answer as its text, whether or not that text is one of its
        // entries.
        lists[i]->setCurrentText(QString::fromStdString(answers.screens.*kScreenRows[i].entry));
    }
    txtAboutWidth->setText(QString::fromStdString(answers.screens.aboutWidth));
    txtAboutHeight->setText(QString::fromStdString(answers.screens.aboutHeight));
    txtPropertiesWidth->setText(QString::fromStdString(answers.screens.propertiesWidth));
    txtPropertiesHeight->setText(QString::fromStdString(answers.screens.propertiesHeight));
}

void ScreensPage::Collect(PackageAnswers& answers) const {
    const std::array<QComboBox*, 5> lists = ScreenLists();
    for (size_t i = 0; i < lists.size(); ++i) {
        // Each answer is taken as typed; the sizes stay text too and are judged only by the check.
        answers.screens.*kScreenRows[i].entry = lists[i]->currentText().toStdString();
    }
    answers.screens.aboutWidth = txtAboutWidth->text().toStdString();
    answers.screens.aboutHeight = txtAboutHeight->text().toStdString();
    answers.screens.propertiesWidth = txtPropertiesWidth->text().toStdString();
    answers.screens.propertiesHeight = txtPropertiesHeight->text().toStdString();
}

bool ScreensPage::Check(const PackageAnswers& answers) {
    return ValidateStartupPage(answers);
}

bool ScreensPage::ValidateStartupPage(const PackageAnswers& answers) {
    const std::vector<Refusal> refusals = CheckScreensPage(answers);
    // What the settings file cannot hold is a warning; a startup entry to choose again is told.
    const bool bUnfit = !refusals.empty() && refusals.front().id == MessageId::ScreenEntryRefused;
    return Accepts(refusals, bUnfit ? MessageIcon::Warning : MessageIcon::Information);
}

void ScreensPage::Entering(const PackageAnswers& answers) {
    // A fresh index over the answers' content file paths gives the HTML names to offer.
    ContentNameIndex names;
    for (const ContentFile& file : answers.contentFiles) {
        names.Add(file.path);
    }
    const std::vector<std::string> htmlFiles = names.HtmlFileNames();
    for (QComboBox* list : {cboAbout, cboPreview, cboProperties, cboStartup, cboHelp}) {
        FillHtmlList(list, htmlFiles);
    }
}

void ScreensPage::FillHtmlList(QComboBox* cboList, const std::vector<std::string>& htmlFiles) {
    // After clear() and addItems the list would show its first entry, the empty one, so the text
    // is saved first and set back after.
    const QString sText = cboList->currentText();
    // The empty entry lets a screen be set back to no page from the list.
    QStringList entries{QString()};  // the empty entry comes first
    for (const std::string& sName : htmlFiles) {
        entries.push_back(QString::fromStdString(sName));
    }
    cboList->clear();
    cboList->addItems(entries);
    cboList->setCurrentText(sText);  // a URL, or the name of a file removed meanwhile, stays
}

}  // namespace glimforge

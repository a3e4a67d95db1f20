/*
 * Drives frmPreflightFindings through ScriptedSeams. Each test builds a PreflightReport and
 * registers a callback for the modal dialog before calling ShowFindings, then inspects or closes
 * that dialog from inside the callback while it is shown. The first test checks that each finding
 * becomes one table row and that the totals label is built from report.totals. The second checks
 * that Escape closes the window from either control that can hold the focus.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "core/preflight/Finding.h"
#include "gui/windows/frmPreflightFindings.h"
#include "support/ScriptedSeams.h"

namespace glimforge::test {
namespace {

// A row of the findings table as the author reads it.
struct ShownRow {
    QString severity;
    QString page;
    QString place;
    QString reference;
};

TEST(PreflightFindingsTest, ListsEachFindingWithItsPagePlaceReferenceAndAdvice) {
    PreflightReport report;
    report.findings = {
        MakeFinding(FindingKind::MissingFile, "index.htm", "galaxy.jpg", 12, "Add it."),
        MakeFinding(FindingKind::LetterCase, "index.htm", "Moon.PNG", 14, "Write moon.png."),
        MakeFinding(FindingKind::WebAddress, "about.htm", "https://example.com/a.css", 3,
                    "Needs the Internet."),
        MakeFinding(FindingKind::ScreenNotHtml, "About", "moon.png", 0, "Make a page."),
        MakeFinding(FindingKind::RegistrationFails, "clock.ocx", "clock.ocx", 0, "Clear it."),
    };
    // Read in order as files, bytes, content files and content bytes: the label below expects 15
    // files of about 9000 bytes, with 4 content files of 2048 bytes.
    report.totals = {15, 9000, 4, 2048};
    // One row per finding, in the report's order. The page column holds 4 for every kind except
    // ScreenNotHtml, which shows 5. A place gets " line N" only when the line number is non-zero,
    // so About and clock.ocx stand alone.
    const ShownRow expected[] = {
        {"Warning", "4", "index.htm line 12", "galaxy.jpg"},
        {"Note", "4", "index.htm line 14", "Moon.PNG"},
        {"Info", "4", "about.htm line 3", "https://example.com/a.css"},
        {"Note", "5", "About", "moon.png"},
        {"Warning", "4", "clock.ocx", ""},  // the file itself: no reference of its own
    };
    ScriptedSeams seams;
    QWidget owner;
    owner.show();
    seams.modalWindows.Expect([&](QDialog& window) {
        EXPECT_EQ(window.windowTitle(), "Pre-flight Check");
        auto* table = window.findChild<QTableWidget*>("tblFindings");
        // ASSERT rather than EXPECT, because a short table would make the item lookups below read
        // past the last row.
        ASSERT_EQ(table->rowCount(), 5);
        for (int iRow = 0; iRow < table->rowCount(); ++iRow) {
            SCOPED_TRACE(iRow);
            const ShownRow& row = expected[iRow];
            EXPECT_EQ(table->item(iRow, 0)->text(), row.severity);
            EXPECT_EQ(table->item(iRow, 1)->text(), row.page);
            EXPECT_EQ(table->item(iRow, 2)->text(), row.place);
            EXPECT_EQ(table->item(iRow, 3)->text(), row.reference);
            // The advice column is compared with the finding's own message, so the advice texts
            // written above are the expected values.
            EXPECT_EQ(table->item(iRow, 4)->text(),
                      QString::fromStdString(report.findings[iRow].message));
            // Only the advice column is checked as read-only.
            EXPECT_FALSE(table->item(iRow, 4)->flags().testFlag(Qt::ItemIsEditable));
        }
        EXPECT_TRUE(window.findChild<QLabel*>("lblTotals")
                        ->text()
                        .startsWith("The package will hold 15 files of about 9000 bytes (4 "
                                    "content files of 2048 bytes)"));
        // Closing the dialog from inside the callback lets ShowFindings and the test finish.
        QTest::keyClick(&window, Qt::Key_Return);  // Close is the default button
    });

    frmPreflightFindings findings(seams.Get());
    findings.ShowFindings(report, &owner);
}

// A list to read: Escape closes it, wherever the focus lies in it.
TEST(PreflightFindingsTest, EscapeClosesIt) {
    PreflightReport report;
    report.findings = {
        MakeFinding(FindingKind::MissingFile, "index.htm", "galaxy.jpg", 12, "Add it.")};
    // Escape is tried once with the focus in the table and once on the Close button. Each pass
    // gets a fresh seam and owner, so one pass's expectation cannot be met by the other.
    for (const char* sFocus : {"tblFindings", "cmdClose"}) {
        SCOPED_TRACE(sFocus);
        ScriptedSeams seams;
        QWidget owner;
        owner.show();
        seams.modalWindows.Expect([&](QDialog& window) {
            QTest::keyClick(window.findChild<QWidget*>(sFocus), Qt::Key_Escape);
            EXPECT_FALSE(window.isVisible());
            window.close();  // the seam's rule, should Escape have left it open
        });
        frmPreflightFindings findings(seams.Get());
        findings.ShowFindings(report, &owner);
    }
}

}  // namespace
}  // namespace glimforge::test

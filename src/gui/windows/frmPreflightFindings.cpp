/*
 * Shows a pre-flight report as a read-only table with one row per finding, and the totals line and
 * a Close button beneath it. The constructor builds the controls once. ShowFindings then
 * re-parents the window to its owner, takes the owner's font, fills the rows from the report and
 * blocks in the modal-window seam until Close or Escape closes it. Every cell comes from Cell, so
 * its text can be selected and copied but not edited.
 */
#include "gui/windows/frmPreflightFindings.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/preflight/FindingsText.h"
#include "gui/widgets/Twips.h"

namespace glimforge {

namespace {

// The order matches the header labels in BuildControls; kAdviceColumn is last, so kAdviceColumn +
// 1 is the column count and the advice column is the stretched last section.
enum Column { kSeverityColumn, kPageColumn, kPlaceColumn, kReferenceColumn, kAdviceColumn };

// Translated label for a severity; a value outside the three cases falls through to an empty
// string.
QString SeverityText(Severity severity) {
    switch (severity) {
        case Severity::Warning:
            return frmPreflightFindings::tr("Warning");
        case Severity::Note:
            return frmPreflightFindings::tr("Note");
        case Severity::Info:
            return frmPreflightFindings::tr("Info");
    }
    return {};
}

// The table owns each new item once setItem has placed it.
QTableWidgetItem* Cell(const QString& sText) {
    auto* item = new QTableWidgetItem(sText);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);  // to read and copy, not to edit
    return item;
}

}  // namespace

frmPreflightFindings::frmPreflightFindings(const Seams& seams) : m_seams(seams) {
    setObjectName(QStringLiteral("frmPreflightFindings"));
    setWindowTitle(tr("Pre-flight Check"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint);  // sizable, since the advice wraps to its width
    BuildControls();
    connect(cmdClose, &QPushButton::clicked, this, &frmPreflightFindings::cmdClose_Click);
}

void frmPreflightFindings::BuildControls() {
    resize(Twips(10800), Twips(4800));
    // Starts with no rows; FillFindings sets the row count.
    tblFindings = new QTableWidget(0, kAdviceColumn + 1, this);
    tblFindings->setObjectName(QStringLiteral("tblFindings"));
    tblFindings->setHorizontalHeaderLabels(
        {tr("Severity"), tr("Page"), tr("Where"), tr("Reference"), tr("What to do")});
    tblFindings->verticalHeader()->hide();
    tblFindings->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblFindings->setWordWrap(true);
    QHeaderView* columns = tblFindings->horizontalHeader();
    columns->setStretchLastSection(true);  // the advice takes the width left
    // Widths for the first four columns only; the loop runs from 0 up to kAdviceColumn exclusive,
    // four passes for four entries, and the advice column stretches instead.
    const int columnTwips[] = {900, 600, 1800, 1800};
    for (int iColumn = kSeverityColumn; iColumn < kAdviceColumn; ++iColumn) {
        columns->resizeSection(iColumn, Twips(columnTwips[iColumn]));
    }
    // Each row as high as its wrapped advice, again whenever a column's width changes.
    tblFindings->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    lblTotals = new QLabel(this);
    lblTotals->setObjectName(QStringLiteral("lblTotals"));
    lblTotals->setTextFormat(Qt::PlainText);
    lblTotals->setWordWrap(true);
    cmdClose = new QPushButton(tr("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // Enter presses Close.
    cmdClose->setDefault(true);

    auto* foot = new QHBoxLayout;
    foot->addWidget(lblTotals, 1);
    foot->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Twips(120), Twips(120), Twips(120), Twips(120));
    layout->addWidget(tblFindings, 1);
    layout->addLayout(foot);
    // Fixed size keeps the button from stretching; lblTotals, with stretch 1, takes the rest of
    // the footer.
    cmdClose->setFixedSize(Twips(1215), Twips(375));
}

void frmPreflightFindings::FillFindings(const PreflightReport& report) {
    // Replaces any earlier rows. The loop is bounded by this count, so every index is inside
    // findings; an empty report gives no rows and only the totals line.
    tblFindings->setRowCount(static_cast<int>(report.findings.size()));
    for (int iRow = 0; iRow < tblFindings->rowCount(); ++iRow) {
        const Finding& finding = report.findings[static_cast<size_t>(iRow)];
        tblFindings->setItem(iRow, kSeverityColumn, Cell(SeverityText(finding.severity)));
        tblFindings->setItem(iRow, kPageColumn, Cell(QString::number(finding.page)));
        tblFindings->setItem(iRow, kPlaceColumn,
                             Cell(QString::fromStdString(FindingPlace(finding))));
        tblFindings->setItem(iRow, kReferenceColumn,
                             Cell(QString::fromStdString(ShownReference(finding))));
        tblFindings->setItem(iRow, kAdviceColumn, Cell(QString::fromStdString(finding.message)));
    }
    lblTotals->setText(QString::fromStdString(TotalsLine(report)));
}

void frmPreflightFindings::ShowFindings(const PreflightReport& report, QWidget* frmOwner) {
    // Passing the current flags keeps it a top-level window; setParent without flags would turn it
    // into a child widget.
    setParent(frmOwner, windowFlags());  // owned by it, and so centred on it
    // frmOwner is dereferenced here, so it must not be null.
    setFont(frmOwner->font());           // the wizard's 8 pt face, in the table too
    FillFindings(report);
    // Returns only once the window has closed.
    m_seams.modalWindows.ShowModal(*this);
}

void frmPreflightFindings::cmdClose_Click() {
    close();
}

void frmPreflightFindings::keyPressEvent(QKeyEvent* event) {
    // Only an unmodified Escape; clicking the button runs the same handler as Close does, and
    // other keys go to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdClose->click();
        return;
    }
    ModalWindow::keyPressEvent(event);
}

}  // namespace glimforge

#pragma once

#include "core/preflight/Preflight.h"
#include "gui/seams/Seams.h"
#include "gui/windows/ModalWindow.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace glimforge {

// The pre-flight check's findings in full, opened from page 7: a row for each finding
// with its severity, the page to go back to, where it stands, the reference and what to
// do; the totals below them. One window per opening.
class frmPreflightFindings : public ModalWindow {
    Q_OBJECT

public:
    explicit frmPreflightFindings(const Seams& seams);

    // Fills the window from the report and shows it modally over the owner, in the
    // owner's font; returns when it has closed.
    void ShowFindings(const PreflightReport& report, QWidget* frmOwner);

    void cmdClose_Click();

protected:
    // A list to read, with nothing to lose: Escape closes it as Close does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void FillFindings(const PreflightReport& report);

    Seams m_seams;
    QTableWidget* tblFindings = nullptr;
    QLabel* lblTotals = nullptr;
    QPushButton* cmdClose = nullptr;
};

}  // namespace glimforge

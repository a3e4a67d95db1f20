#include "gui/seams/QtFileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

namespace glimforge {

namespace {

// The details view of Qt's own dialog, shown where the system offers none; a dialog of the
// system's own has none.
QList<QHeaderView*> DetailColumns(QFileDialog& dialog) {
    QList<QHeaderView*> columns;
    for (QTreeView* details : dialog.findChildren<QTreeView*>()) {
        columns.push_back(details->header());
    }
    return columns;
}

// Qt's dialog gives its Size, Type and Date columns the width of shorter texts than it shows
// ("36.…KiB"): while it shows, they take the width of their contents and the name the rest.
void FitDetailColumns(QFileDialog& dialog) {
    for (QHeaderView* columns : DetailColumns(dialog)) {
        columns->setStretchLastSection(false);
        columns->setSectionResizeMode(QHeaderView::ResizeToContents);
        columns->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

// The dialog keeps its columns for every Qt program's next one: their widths, which fit, and
// not the fitting, which would keep the user from dragging them.
void KeepDetailColumnWidths(QFileDialog& dialog) {
    for (QHeaderView* columns : DetailColumns(dialog)) {
        columns->setSectionResizeMode(QHeaderView::Interactive);
    }
}

// The paths chosen, with this system's separators; none when the dialog was cancelled.
QStringList ChosenPaths(QFileDialog& dialog) {
    FitDetailColumns(dialog);
    const bool bChosen = dialog.exec() == QDialog::Accepted;
    KeepDetailColumnWidths(dialog);
    if (!bChosen) {
        return {};
    }
    QStringList paths = dialog.selectedFiles();
    for (QString& sPath : paths) {
        sPath = QDir::toNativeSeparators(sPath);
    }
    return paths;
}

}  // namespace

QStringList QtFileDialogs::OpenFiles(QWidget* owner, const QString& sTitle,
                                     const QString& sFilter) {
    QFileDialog dialog(owner, sTitle, QString(), sFilter);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    return ChosenPaths(dialog);
}

QString QtFileDialogs::SaveFile(QWidget* owner, const QString& sTitle, const QString& sSuggestedName,
                                const QString& sFilter) {
    QFileDialog dialog(owner, sTitle, sSuggestedName, sFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return ChosenPaths(dialog).value(0);
}

}  // namespace glimforge

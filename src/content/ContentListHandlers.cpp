// Page 4: the content file list, and the refilling of the screen lists of page 5.
#include <QComboBox>
#include <QListWidget>

#include "wizard/frmSetup.h"

namespace glimforge {

// Interim: the content list comes with its own change.
void frmSetup::AddFilesFromDialog(const QString&) {}
void frmSetup::AddFileToList(const QString& sPath) { lstFiles->addItem(sPath); }
void frmSetup::FillHtmlList(QComboBox*) {}
void frmSetup::cmdAddFile_Click() {}
void frmSetup::cmdRemoveFile_Click() {}
void frmSetup::cmdFileDetails_Click() {}
void frmSetup::lstFiles_DblClick() {}

}  // namespace glimforge

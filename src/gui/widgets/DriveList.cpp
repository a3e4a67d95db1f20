/*
 * Fills a combo box with the roots that DriveRoots gives, storing each root in the platform's
 * separators as its item data; ShowDriveOf and Drive find and read items by that data.
 */
#include "gui/widgets/DriveList.h"

#include <QDir>
#include <QStorageInfo>

#include "gui/seams/SystemFolders.h"

namespace glimforge {

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    for (const QString& sRoot : DriveRoots()) {
        AddDrive(sRoot);
    }
}

void DriveList::AddDrive(const QString& sRoot) {
    const QString sDrive = QDir::toNativeSeparators(sRoot);
    const QStorageInfo volume(sRoot);
    // A drive without a medium is listed without asking it for its name.
    const bool bNamed = volume.isValid() && volume.isReady() && !volume.name().isEmpty();
    addItem(bNamed ? QStringLiteral("%1 [%2]").arg(sDrive, volume.name()) : sDrive, sDrive);
}

void DriveList::ShowDriveOf(const QString& sPath) {
    // Native separators on both sides, so findData matches the root that AddDrive stored.
    const int iDrive = findData(QDir::toNativeSeparators(QStorageInfo(sPath).rootPath()));
    // A path on no listed drive leaves the selection as it was.
    if (iDrive >= 0) {
        setCurrentIndex(iDrive);
    }
}

QString DriveList::Drive() const {
    return currentData().toString();
}

}  // namespace glimforge

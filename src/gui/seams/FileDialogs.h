#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace glimforge {

// The file dialogs, behind a seam so that tests can choose the files.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    // Lets the author choose one or several existing files; the full paths in the
    // order chosen, or none when the dialog was cancelled or failed.
    virtual QStringList OpenFiles(QWidget* owner, const QString& sTitle, const QString& sFilter) = 0;

    // Lets the author choose where to save a file, offering sSuggestedName; asks before
    // an existing file is replaced. The full path, or an empty text when the dialog was
    // cancelled or failed.
    virtual QString SaveFile(QWidget* owner, const QString& sTitle, const QString& sSuggestedName,
                             const QString& sFilter) = 0;
};

}  // namespace glimforge

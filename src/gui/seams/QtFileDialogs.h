/*
 * The real file dialogs, built on QFileDialog, which the program hands to its windows in place of
 * a test's scripted ones.
 */
#pragma once

#include "gui/seams/FileDialogs.h"

namespace glimforge {

class QtFileDialogs : public FileDialogs {
public:
    QStringList OpenFiles(QWidget* owner, const QString& sTitle, const QString& sFilter) override;
    QString SaveFile(QWidget* owner, const QString& sTitle, const QString& sSuggestedName,
                     const QString& sFilter) override;
};

}  // namespace glimforge

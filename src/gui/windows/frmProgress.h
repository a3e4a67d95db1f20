#pragma once

#include <functional>

#include "core/generator/GenerationReporter.h"
#include "gui/windows/ModalWindow.h"

class QLabel;
class QProgressBar;

namespace glimforge {

// Shown over the wizard while Finish writes the package: the step under way and, while
// files are copied, the files and bytes copied of the step's totals. It has no buttons
// and does not close before the run has ended.
class frmProgress : public ModalWindow {
    Q_OBJECT

public:
    explicit frmProgress(QWidget* frmOwner);

    // Runs the work on a worker thread with this window shown over its owner, and returns
    // when the work has ended: the owner takes no input meanwhile, but keeps painting. The
    // work reports to the reporter it is handed. Its steps and progress show here; its
    // failures go to the failures reporter on this window's thread, and the work waits
    // until each has been told.
    void Run(const std::function<void(GenerationReporter&)>& work, GenerationReporter& failures);

    // A step has begun; what it copies is not counted yet.
    void ShowStep(GenerationStep step);
    void ShowProgress(const CopyProgress& progress);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* lblStep = nullptr;
    QProgressBar* prgCopied = nullptr;
    QLabel* lblCopied = nullptr;
    bool m_bRunning = false;
};

}  // namespace glimforge

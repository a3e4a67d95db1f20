#pragma once

#include <memory>
#include <string>

#include "core/generator/GenerationReporter.h"

namespace glimforge {

class frmProgress;

// What a run on a worker thread reports to. Its steps and progress reach the progress
// window on the window's own thread, the latest only, since a fast copy reports more often
// than a window can show. Its failures are told there through the failures reporter, and
// the worker waits until the author has read each, as a run on the window's thread would.
class ProgressRelay : public GenerationReporter {
public:
    ProgressRelay(frmProgress& window, GenerationReporter& failures);

    void StepStarting(GenerationStep step) override;
    void Progress(const CopyProgress& progress) override;
    void StepFailed(const std::string& sDescription) override;
    void SetupKitCopyFailed(const std::string& sDescription, const std::string& sSource,
                            const std::string& sTarget) override;

private:
    struct Latest;  // the state to show, shared with the calls waiting on the window's thread

    // Posts a call that shows the latest state; the window drops it when it goes first.
    void PostShow();
    template <typename Call>
    void OnWindowThread(Call call);

    frmProgress& m_window;
    GenerationReporter& m_failures;
    std::shared_ptr<Latest> m_latest;
};

}  // namespace glimforge

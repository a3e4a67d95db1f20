#include "gui/windows/ProgressRelay.h"

#include <QMetaObject>
#include <mutex>
#include <optional>

#include "gui/windows/frmProgress.h"

namespace glimforge {

struct ProgressRelay::Latest {
    std::mutex mutex;
    GenerationStep step = GenerationStep::HostCopy;
    std::optional<CopyProgress> progress;  // none while the step has counted nothing
    bool bPosted = false;                  // a call to show it waits on the window's thread

    // Takes the new state, and answers whether a call to show it must be posted.
    bool Store(GenerationStep newStep, const std::optional<CopyProgress>& newProgress) {
        const std::lock_guard<std::mutex> lock(mutex);
        step = newStep;
        progress = newProgress;
        const bool bPost = !bPosted;
        bPosted = true;
        return bPost;
    }

    void ShowIn(frmProgress& window) {
        std::unique_lock<std::mutex> lock(mutex);
        const GenerationStep shownStep = step;
        const std::optional<CopyProgress> shownProgress = progress;
        bPosted = false;
        lock.unlock();
        if (shownProgress) {
            window.ShowProgress(*shownProgress);
        } else {
            window.ShowStep(shownStep);
        }
    }
};

ProgressRelay::ProgressRelay(frmProgress& window, GenerationReporter& failures)
    : m_window(window), m_failures(failures), m_latest(std::make_shared<Latest>()) {}

void ProgressRelay::StepStarting(GenerationStep step) {
    if (m_latest->Store(step, std::nullopt)) {
        PostShow();
    }
}

void ProgressRelay::Progress(const CopyProgress& progress) {
    if (m_latest->Store(progress.step, progress)) {
        PostShow();
    }
}

void ProgressRelay::PostShow() {
    QMetaObject::invokeMethod(
        &m_window, [window = &m_window, latest = m_latest] { latest->ShowIn(*window); },
        Qt::QueuedConnection);
}

template <typename Call>
void ProgressRelay::OnWindowThread(Call call) {
    // Posted behind the state calls, so the window shows how far the run came first.
    QMetaObject::invokeMethod(&m_window, call, Qt::BlockingQueuedConnection);
}

void ProgressRelay::StepFailed(const std::string& sDescription) {
    OnWindowThread([&] { m_failures.StepFailed(sDescription); });
}

void ProgressRelay::SetupKitCopyFailed(const std::string& sDescription, const std::string& sSource,
                                       const std::string& sTarget) {
    OnWindowThread([&] { m_failures.SetupKitCopyFailed(sDescription, sSource, sTarget); });
}

}  // namespace glimforge

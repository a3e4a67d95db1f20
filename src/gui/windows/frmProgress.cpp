#include "gui/windows/frmProgress.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QThread>
#include <exception>
#include <memory>

#include "gui/widgets/Placement.h"
#include "gui/widgets/Twips.h"
#include "gui/windows/ProgressRelay.h"

namespace glimforge {

namespace {

// Byte counts outgrow the bar's int range; a share of them does not.
constexpr int kBarSteps = 1000;

QString DataSize(std::uintmax_t bytes) {
    return QLocale().formattedDataSize(static_cast<qint64>(bytes), 1,
                                       QLocale::DataSizeTraditionalFormat);
}

}  // namespace

frmProgress::frmProgress(QWidget* frmOwner)
    : ModalWindow(frmOwner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                Qt::CustomizeWindowHint |
                                Qt::WindowTitleHint) {  // no close box: the run cannot be stopped
    setObjectName(QStringLiteral("frmProgress"));
    // The owner's dialog font, which the twip layout was drawn for.
    setAttribute(Qt::WA_WindowPropagation);
    setWindowTitle(tr("Creating setup files"));
    setWindowModality(Qt::WindowModal);  // the wizard takes no input while the package is written
    setFixedSize(Twips(6120), Twips(1440));
    lblStep = Place(new QLabel(this), "lblStep", TwipsRect(240, 240, 5655, 255));
    prgCopied = Place(new QProgressBar(this), "prgCopied", TwipsRect(240, 600, 5655, 255));
    prgCopied->setTextVisible(false);  // the line below says how far
    lblCopied = Place(new QLabel(this), "lblCopied", TwipsRect(240, 960, 5655, 255));
}

void frmProgress::Run(const std::function<void(GenerationReporter&)>& work,
                      GenerationReporter& failures) {
    ProgressRelay relay(*this, failures);
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            work(relay);
        } catch (const std::exception& failure) {
            relay.StepFailed(failure.what());  // not to end the program on the worker thread
        }
    }));
    QEventLoop running;
    connect(worker.get(), &QThread::finished, &running, &QEventLoop::quit);
    m_bRunning = true;
    show();
    worker->start();
    running.exec();
    worker->wait();
    m_bRunning = false;
    close();
}

void frmProgress::ShowStep(GenerationStep step) {
    lblStep->setText(QString::fromStdString(StepHeading(step)));
    prgCopied->setRange(0, 0);  // busy, for as long as the step counts nothing
    lblCopied->clear();
}

void frmProgress::ShowProgress(const CopyProgress& progress) {
    lblStep->setText(QString::fromStdString(StepHeading(progress.step)));
    // By bytes, so that one large file moves the bar as far as it takes time; by files
    // when the byte total is not known, or when the files are all empty.
    const bool bByBytes = progress.bytesCounted && progress.bytesTotal > 0;
    const std::uintmax_t done = bByBytes ? progress.bytesDone : progress.filesDone;
    const std::uintmax_t total = bByBytes ? progress.bytesTotal : progress.filesTotal;
    prgCopied->setRange(0, kBarSteps);
    prgCopied->setValue(total == 0 ? kBarSteps : static_cast<int>(done * kBarSteps / total));
    const QLocale locale;
    QString sCopied = tr("%1 of %2 files")
                          .arg(locale.toString(static_cast<qulonglong>(progress.filesDone)),
                               locale.toString(static_cast<qulonglong>(progress.filesTotal)));
    if (progress.bytesCounted) {
        sCopied +=
            tr(", %1 of %2").arg(DataSize(progress.bytesDone), DataSize(progress.bytesTotal));
    }
    lblCopied->setText(sCopied);
}

void frmProgress::closeEvent(QCloseEvent* event) {
    if (m_bRunning) {
        event->ignore();  // a half-written package is no place to leave the author
        return;
    }
    ModalWindow::closeEvent(event);
}

}  // namespace glimforge

#include <QApplication>

#include "platform/QtSeams.h"
#include "wizard/frmSetup.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Glimforge"));
    glimforge::QtSeams seams;
    glimforge::frmSetup wizard(seams.Get(), QApplication::applicationDirPath().toStdString());
    wizard.show();
    return QApplication::exec();
}

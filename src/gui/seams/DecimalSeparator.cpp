#include "gui/seams/DecimalSeparator.h"

#include <QLocale>

namespace glimforge {

std::string DecimalSeparator() {
    return QLocale().decimalPoint().toStdString();  // needs no application object
}

}  // namespace glimforge

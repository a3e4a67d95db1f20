#pragma once

#include <QLocale>

namespace glimforge::test {

// Sets the user's locale for one test and puts the old one back.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

}  // namespace glimforge::test

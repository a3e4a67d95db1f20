#pragma once

#include <QTextEdit>

namespace glimforge {

// Text to read and to copy, looking like a label: it wraps at its width, at a blank where
// it can and anywhere in a word too long for a line, such as a path, and the author can
// select it with the mouse or the keyboard and copy it. It cannot be edited.
class SelectableText : public QTextEdit {
    Q_OBJECT

public:
    explicit SelectableText(QWidget* parent);

    void SetText(const QString& sText);
    QString Text() const { return toPlainText(); }

    // The height that shows the whole text at the present width, in the present font.
    int WholeTextHeight() const;
};

}  // namespace glimforge

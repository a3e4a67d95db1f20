#include "gui/widgets/SelectableText.h"

#include <QTextDocument>
#include <cmath>

namespace glimforge {

SelectableText::SelectableText(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setAcceptRichText(false);  // a path is never markup
    setFrameStyle(QFrame::NoFrame);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(0);
    // The window's own background, as a label has.
    QPalette labelColours = palette();
    labelColours.setColor(QPalette::Base, labelColours.color(QPalette::Window));
    setPalette(labelColours);
}

void SelectableText::SetText(const QString& sText) {
    setPlainText(sText);
}

int SelectableText::WholeTextHeight() const {
    // Laid out on a copy: the text edit lays out its own document only once it is shown.
    QTextDocument layout;
    layout.setDefaultFont(font());
    layout.setDefaultTextOption(document()->defaultTextOption());
    layout.setDocumentMargin(document()->documentMargin());
    layout.setPlainText(toPlainText());
    layout.setTextWidth(width() - 2 * frameWidth());
    return static_cast<int>(std::ceil(layout.size().height())) + 2 * frameWidth();
}

}  // namespace glimforge

/*
 * Shows a real QtMessageBoxes box over a visible owner set to an 8 pt face. Meanwhile a 10 ms
 * timer finds the active modal box, records its label's font and clicks the row's button. The
 * answer Show returns must match the row, and the label's font must carry the owner's family and
 * size.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "gui/seams/QtMessageBoxes.h"

namespace glimforge::test {
namespace {

struct BoxCase {
    const char* name;
    MessageButtons buttons;
    QMessageBox::StandardButton pressed;
    MessageAnswer answer;
};

void PrintTo(const BoxCase& row, std::ostream* out) {
    *out << row.name;
}

class QtMessageBoxesTest : public ::testing::TestWithParam<BoxCase> {};

// The real box, pressed by a timer once it shows: it reads in its owner window's font
// and answers the button pressed.
TEST_P(QtMessageBoxesTest, ReadsInTheOwnersFontAndAnswersTheButtonPressed) {
    QWidget owner;
    QFont dialogFont(QStringLiteral("Liberation Sans"));
    dialogFont.setPointSizeF(8.0);
    owner.setFont(dialogFont);
    owner.show();
    QFont shownFont;
    QTimer pressing;
    // The timer fires inside Show's modal loop. Until a box is the active modal widget each tick
    // does nothing, so ticks before the box appears are harmless. The label is found by the object
    // name QMessageBox gives its text label.
    QObject::connect(&pressing, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shownFont = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->font();
            box->button(GetParam().pressed)->click();
        }
    });
    pressing.start(10);

    QtMessageBoxes boxes;
    const MessageAnswer answer =
        boxes.Show(&owner, {MessageId::CancelQuestion, QStringLiteral("Are you sure?"),
                            MessageIcon::Question, GetParam().buttons});
    EXPECT_EQ(answer, GetParam().answer);
    EXPECT_EQ(shownFont.family(), owner.font().family());
    EXPECT_EQ(shownFont.pointSizeF(), 8.0);
}

// Each row pairs the buttons offered with the standard button pressed and the answer expected, and
// YesNo is tried both ways.
const BoxCase kBoxes[] = {
    {"Ok", MessageButtons::Ok, QMessageBox::Ok, MessageAnswer::Ok},
    {"Yes", MessageButtons::YesNo, QMessageBox::Yes, MessageAnswer::Yes},
    {"No", MessageButtons::YesNo, QMessageBox::No, MessageAnswer::No},
};

INSTANTIATE_TEST_SUITE_P(Buttons, QtMessageBoxesTest, ::testing::ValuesIn(kBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glimforge::test

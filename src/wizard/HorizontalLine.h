#pragma once

#include <QColor>

class QFrame;
class QWidget;

namespace glimforge {

// The grey of the upper line of an etched rule; a white line below it completes the rule.
inline const QColor kEtchedRuleGrey(128, 128, 128);

// A one-pixel horizontal line drawn from iLeft to iRight at iTop, all in twips,
// with the name as its object name.
QFrame* HorizontalLine(QWidget* parent, const char* name, int iLeft, int iRight, int iTop, const QColor& colour);

}  // namespace glimforge

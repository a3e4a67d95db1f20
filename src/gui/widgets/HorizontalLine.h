#pragma once

#include <QColor>

class QFrame;
class QRect;
class QWidget;

namespace glimforge {

// The grey of the upper line of an etched rule; a white line below it completes the rule.
inline const QColor kEtchedRuleGrey(128, 128, 128);

// A line control: a one-pixel wide or high strip of the colour, at a place in
// pixels, with the name as its object name.
QFrame* LineControl(QWidget* parent, const char* name, const QRect& geometry, const QColor& colour);

// A one-pixel horizontal line drawn from iLeft to iRight at iTop, all in twips.
QFrame* HorizontalLine(QWidget* parent, const char* name, int iLeft, int iRight, int iTop, const QColor& colour);

}  // namespace glimforge

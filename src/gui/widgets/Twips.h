#pragma once

#include <QRect>

namespace glimforge {

// Window layouts are given in twips, 15 to the pixel at 96 dots per inch.
constexpr int Twips(int iTwips) {
    return (iTwips + 7) / 15;
}

constexpr QRect TwipsRect(int iLeft, int iTop, int iWidth, int iHeight) {
    return QRect(Twips(iLeft), Twips(iTop), Twips(iWidth), Twips(iHeight));
}

}  // namespace glimforge

/*
 * Builds fonts sized in pixels, so text keeps its layout size whatever the screen's DPI; the style
 * hint steers the substitute when a family isn't installed.
 */
#include "forms/fonts.h"

namespace forms {

QFont makeFont(Face face, int pixelHeight, Style style)
{
    QFont font(face == Face::Serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans"));
    font.setStyleHint(face == Face::Serif ? QFont::Serif : QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(style == Style::Bold);
    font.setItalic(style == Style::Italic);
    return font;
}

QFont windowFont() { return makeFont(Face::SansSerif, 11); }

} // namespace forms

#pragma once

#include <QColor>
#include <QFont>

// The windows were laid out in pixels with "MS Sans Serif", "MS Serif" and "Times New Roman".
// Those faces do not exist on Linux; the Liberation faces (Debian fonts-liberation2) are their
// metric stand-ins. Sizes are character heights in pixels, as in the layout.
namespace forms {

enum class Face { SansSerif, Serif };
enum class Style { Regular, Bold, Italic };

QFont makeFont(Face face, int pixelHeight, Style style = Style::Regular);

// The window font of both calculators: sans serif, 11 px.
QFont windowFont();

inline const QColor clRed{255, 0, 0};
inline const QColor clBlue{0, 0, 255};
// The text of a result that no longer belongs to the inputs on screen.
inline const QColor clNotCurrent{128, 128, 128};

} // namespace forms

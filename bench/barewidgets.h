#pragma once

// The widgets a window shows, in plain Qt terms, one line of text each: what the benchmark takes
// from the main window and the bare program (bare_program.cpp) makes again with Qt's own widgets.
// A line: kind, x, y, width, height (in the window's client area), font, four numbers, texts
// (percent-encoded, joined by a space), separated by tabs. The first line is the client area's.

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

struct BareWidget {
    enum class Kind { Area, Label, Button, Slider, Edit, List, Frame };
    Kind kind = Kind::Label;
    QRect geometry;
    QFont font;
    // Label: text colour, background colour (QRgb). Slider: minimum, maximum, position, tick
    // interval. Frame: frame style.
    std::array<int, 4> numbers{};
    // Label, button, edit: the text. List: its text, then its entries.
    QStringList texts;
};

inline const char* const kBareWidgetKinds[] = {"area", "label", "button", "slider", "edit", "list", "frame"};

inline QByteArray toLine(const BareWidget& widget)
{
    QByteArrayList texts;
    for (const QString& text : widget.texts)
        texts << QUrl::toPercentEncoding(text);
    const QRect& g = widget.geometry;
    return QByteArrayList{kBareWidgetKinds[int(widget.kind)],
                          QByteArray::number(g.x()),
                          QByteArray::number(g.y()),
                          QByteArray::number(g.width()),
                          QByteArray::number(g.height()),
                          widget.font.toString().toUtf8(),
                          QByteArray::number(widget.numbers[0]),
                          QByteArray::number(widget.numbers[1]),
                          QByteArray::number(widget.numbers[2]),
                          QByteArray::number(widget.numbers[3]),
                          texts.join(' ')}
        .join('\t');
}

inline std::optional<BareWidget> fromLine(const QByteArray& line)
{
    const QByteArrayList fields = line.split('\t');
    if (fields.size() != 11)
        return std::nullopt;
    BareWidget widget;
    const auto kind = std::find(std::begin(kBareWidgetKinds), std::end(kBareWidgetKinds), fields[0]);
    if (kind == std::end(kBareWidgetKinds))
        return std::nullopt;
    widget.kind = BareWidget::Kind(kind - std::begin(kBareWidgetKinds));
    widget.geometry = QRect(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), fields[4].toInt());
    widget.font.fromString(QString::fromUtf8(fields[5]));
    for (int i = 0; i < 4; ++i)
        widget.numbers[i] = fields[6 + i].toInt();
    for (const QByteArray& text : fields[10].split(' '))
        widget.texts << QUrl::fromPercentEncoding(text);
    return widget;
}

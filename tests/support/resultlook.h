#pragma once

// What a result shows as a user and a screen reader meet it, and the section's results; shared by
// the tests of results that must follow their inputs.

#include "forms/controltexts.h"
#include "forms/edit.h"
#include "forms/fonts.h"
#include "forms/label.h"
#include "support/screenreader.h"
#include "support/windowdriver.h"

#include <QTest>

// The dosage-gas section's results, and which of them each of its lists feeds.
inline const QList<const char*>& supplyResultNames()
{
    static const QList<const char*> names = {"gas_usable", "gas_minutes", "gas_needed", "cns_value", "otu_value"};
    return names;
}

inline QList<const char*> supplyResultsFedBy(const QString& list)
{
    if (list == QLatin1String("divetime_box"))
        return {"gas_needed", "cns_value", "otu_value"};
    return {"gas_usable", "gas_minutes", "gas_needed"};
}

// The caption of a list of the section, as the window shows it.
inline QString supplyListCaption(QWidget* window, const QString& list)
{
    return label(window, (list + QStringLiteral("_caption")).toLatin1().constData())->caption();
}

// What a result shows: its text, red or not, greyed as not current or not, whether its text is
// painted black, and what a screen reader and its tool tip say of it.
struct ResultLook {
    QString text;
    bool red = false;
    bool notCurrent = false;
    bool black = false;
    QString heard;
    QString toolTip;
};

inline QString lookText(const ResultLook& look)
{
    return QStringLiteral("'%1'%2%3%4 [%5]")
        .arg(look.text, look.red ? QStringLiteral(" red") : QString(),
             look.notCurrent ? QStringLiteral(" not current") : QString(),
             look.black ? QStringLiteral(" black") : QString(), look.heard);
}

// Whether any pixel inside the widget's frame is (near) black: a text painted in black.
inline bool paintsBlack(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    const int inset = qobject_cast<QLineEdit*>(widget) ? 4 : 0; // an edit box's frame is no text
    for (int y = inset; y < image.height() - inset; ++y)
        for (int x = inset; x < image.width() - inset; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < 80 && c.green() < 80 && c.blue() < 80)
                return true;
        }
    return false;
}

inline ResultLook lookOf(QWidget* window, const char* name)
{
    QWidget* result = window->findChild<QWidget*>(QString::fromLatin1(name));
    if (!result)
        qFatal("no result named %s", name);
    ResultLook look;
    if (auto* l = qobject_cast<forms::Label*>(result)) {
        look.text = l->caption();
        look.red = paintedBackground(l) == forms::clRed;
        look.notCurrent = l->isNotCurrent();
    } else if (auto* e = qobject_cast<forms::Edit*>(result)) {
        look.text = e->text();
        look.red = e->palette().color(QPalette::Base) == forms::clRed;
        look.notCurrent = e->isNotCurrent();
    }
    look.black = paintsBlack(result);
    look.heard = heardDescription(result);
    look.toolTip = forms::shownToolTip(*result);
    return look;
}

// Replaces a list's whole text in one user action (a paste, or Delete for an empty text).
inline void enterListText(QComboBox* list, const QString& text)
{
    if (text.isEmpty()) {
        list->lineEdit()->setFocus();
        list->lineEdit()->selectAll();
        QTest::keyClick(list->lineEdit(), Qt::Key_Delete);
    } else {
        pasteInto(list->lineEdit(), text);
    }
}

#pragma once

#include "forms/controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// Closes every error box as soon as it is shown and records its text.
class ErrorBoxes {
public:
    ErrorBoxes()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                m_texts << box->text();
                m_icons << box->icon();
                m_sizes << box->frameGeometry().size();
                box->accept();
            }
        });
        m_timer.start(0);
    }
    QStringList texts() const { return m_texts; }
    QList<QMessageBox::Icon> icons() const { return m_icons; }
    QList<QSize> sizes() const { return m_sizes; }
    void clear() { m_texts.clear(); m_icons.clear(); m_sizes.clear(); }

private:
    QTimer m_timer;
    QStringList m_texts;
    QList<QMessageBox::Icon> m_icons;
    QList<QSize> m_sizes;
};

// Replaces the whole text of an edit box by typing, one key at a time, as a user would.
inline void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(edit, c.toLatin1());
        else // beyond ASCII: a key event that carries the character
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Replaces the whole text of an edit box by pasting, as a user would with Ctrl+V.
inline void pasteInto(QLineEdit* edit, const QString& text)
{
    QApplication::clipboard()->setText(text);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// Picks an entry from a drop-down list through its popup.
inline void pick(QComboBox* combo, const QString& entry)
{
    const int index = combo->findText(entry);
    QVERIFY2(index >= 0, qPrintable(entry));
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    view->setCurrentIndex(combo->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
}

// The colour a widget paints at its top-left corner.
inline QColor paintedBackground(QWidget* widget) { return widget->grab().toImage().pixelColor(1, 1); }

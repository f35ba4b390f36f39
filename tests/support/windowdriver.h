#pragma once

#include "forms/controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// A control of a window (a pointer or a smart pointer to it), found by its objectName as users'
// scripts and accessibility tools find it. A missing control ends the test run with its name.
template <class T, class Window>
T* control(const Window& window, const char* name)
{
    const QWidget* parent = &*window;
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("%s has no %s named %s", qPrintable(parent->objectName()), T::staticMetaObject.className(), name);
    return found;
}

template <class Window>
forms::TrackBar* slider(const Window& window, const char* name)
{
    return control<forms::TrackBar>(window, name);
}
template <class Window>
forms::Edit* edit(const Window& window, const char* name)
{
    return control<forms::Edit>(window, name);
}
template <class Window>
forms::Label* label(const Window& window, const char* name)
{
    return control<forms::Label>(window, name);
}
template <class Window>
forms::ComboBox* list(const Window& window, const char* name)
{
    return control<forms::ComboBox>(window, name);
}
template <class Window>
QPushButton* button(const Window& window, const char* name)
{
    return control<QPushButton>(window, name);
}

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
    void clear()
    {
        m_texts.clear();
        m_icons.clear();
        m_sizes.clear();
    }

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

// Runs one user step on a window, written "<objectName> <verb> <argument>":
//   "Tmin press Right"       one key on a slider
//   "Tmin_h stroke 2"        the whole text of a box (or list) replaced by one typed character
//   "Tmax_h type 60"         the whole text typed anew, key by key (one action per key)
//   "cylinder_box paste 1e9" the whole text replaced by pasting (one action)
//   "fo2dosi_box pick 45"    a list entry picked
//   "Startwerte click"       a button clicked
inline void perform(QWidget* window, const QString& step)
{
    const QStringList parts = step.split(QLatin1Char(' '));
    QVERIFY2(parts.size() >= 2, qPrintable(step));
    const QByteArray name = parts[0].toLatin1();
    const QString verb = parts[1];
    const QString argument = parts.mid(2).join(QLatin1Char(' '));
    QLineEdit* box = nullptr;
    if (auto* combo = window->findChild<QComboBox*>(parts[0]))
        box = combo->lineEdit();
    else if (verb == QLatin1String("stroke") || verb == QLatin1String("type") || verb == QLatin1String("paste"))
        box = edit(window, name.constData());

    if (verb == QLatin1String("press")) {
        const QKeyCombination key = QKeySequence::fromString(argument)[0];
        QVERIFY2(key.key() != Qt::Key_unknown, qPrintable(step));
        QTest::keyClick(slider(window, name.constData()), key.key());
    } else if (verb == QLatin1String("stroke")) {
        QCOMPARE(argument.size(), 1);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, argument.at(0).toLatin1());
    } else if (verb == QLatin1String("type")) {
        typeInto(box, argument);
    } else if (verb == QLatin1String("paste")) {
        pasteInto(box, argument);
    } else if (verb == QLatin1String("pick")) {
        pick(list(window, name.constData()), argument);
    } else if (verb == QLatin1String("click")) {
        QTest::mouseClick(button(window, name.constData()), Qt::LeftButton);
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown step: ") + step));
    }
}

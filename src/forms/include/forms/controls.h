#pragma once

#include "forms/combobox.h"
#include "forms/edit.h"
#include "forms/label.h"
#include "forms/trackbar.h"

#include <QFrame>
#include <QPushButton>

#include <functional>

namespace forms {

// A push button whose OnClick runs through the dispatch point.
class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget* parent) : QPushButton(parent) {}
    void setOnClick(std::function<void()> handler);
};

// A lowered frame drawn behind the controls it groups.
class Bevel : public QFrame {
    Q_OBJECT
public:
    explicit Bevel(QWidget* parent) : QFrame(parent)
    {
        setFrameStyle(QFrame::Box | QFrame::Sunken);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
};

} // namespace forms

#pragma once

// Bare Qt widgets doing the same visible work as the program, without its form layer, model or
// number text: what each benchmark figure is measured against.

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

#include <vector>

// A slider whose change writes as many label texts as one slider step of the main window.
struct BareSliderWindow {
    QWidget window;
    QSlider* slider = new QSlider(Qt::Horizontal, &window);
    std::vector<QLabel*> labels;

    BareSliderWindow()
    {
        slider->setRange(0, 10);
        for (int i = 0; i < 7; ++i)
            labels.push_back(new QLabel(&window));
        QObject::connect(slider, &QSlider::valueChanged, [this](int value) {
            for (QLabel* label : labels)
                label->setText(QString::number(value * 1.5, 'f', 1));
        });
        window.show();
    }
};

// Two line edits, each writing one bound of a slider.
struct BareBoundBoxes {
    QWidget window;
    QSlider* slider = new QSlider(Qt::Horizontal, &window);
    QLineEdit* low = new QLineEdit(QStringLiteral("0"), &window);
    QLineEdit* high = new QLineEdit(QStringLiteral("10"), &window);

    BareBoundBoxes()
    {
        slider->setRange(0, 10);
        slider->setValue(5);
        QObject::connect(low, &QLineEdit::textChanged, [this](const QString& t) { slider->setMinimum(t.toInt()); });
        QObject::connect(high, &QLineEdit::textChanged, [this](const QString& t) { slider->setMaximum(t.toInt()); });
        window.show();
        low->end(false);
        high->end(false);
    }
};

// A window with as many widgets of each kind as the main window, shown: the calculator's and those
// of the dosage-gas section below it (a frame, 26 labels, 5 lists).
struct BareMainWindow {
    QWidget window;

    BareMainWindow()
    {
        window.resize(735, 625);
        for (int i = 0; i < 3; ++i)
            new QFrame(&window);
        for (int i = 0; i < 71; ++i)
            (new QLabel(QStringLiteral("Label"), &window))->move(10 * (i % 60), 10 + 40 * (i / 60));
        for (int i = 0; i < 6; ++i)
            (new QSlider(Qt::Horizontal, &window))->setGeometry(48, 40 * i, 201, 33);
        for (int i = 0; i < 12; ++i)
            (new QLineEdit(QStringLiteral("10"), &window))->setGeometry(24, 30 * i, 25, 21);
        for (int i = 0; i < 7; ++i) {
            auto* combo = new QComboBox(&window);
            combo->setEditable(true);
            combo->addItems({"1", "2", "3", "4", "5"});
        }
        for (int i = 0; i < 2; ++i)
            new QPushButton(QStringLiteral("Ende"), &window);
        window.show();
    }
};

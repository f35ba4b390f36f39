// The floor of the whole-process start-up: a program that links the Qt modules the program links
// and shows the main window's widgets as Qt's own, under the program's menu bar, asked to end after
// its first frame the same way (forms/firstframe.h). The widgets (kinds, places, fonts, texts,
// ranges) are read from the file named on the command line, which the benchmark writes from the
// main window (barewidgets.h), so that the bare program draws what the program draws.

#include "bench/barewidgets.h"
#include "forms/firstframe.h"

#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPrintDialog>
#include <QPushButton>
#include <QSlider>

// The program links Qt Charts and Qt Print Support, which load with it before its first frame:
// named here, not used, so that the linker keeps them for this program too.
extern const void* const kLinkedModules[];
const void* const kLinkedModules[] = {&QChartView::staticMetaObject, &QPrintDialog::staticMetaObject};

namespace {

// The program's menu bar: two menus of seven entries with their keys.
QMenuBar* menuBar(QWidget* window)
{
    auto* bar = new QMenuBar(window);
    QMenu* file = bar->addMenu(QStringLiteral("&Datei"));
    file->addAction(QStringLiteral("Plan &öffnen…"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    file->addAction(QStringLiteral("Plan &speichern…"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    file->addSeparator();
    file->addAction(QStringLiteral("&Drucken…"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addAction(QStringLiteral("Als &PDF speichern…"));
    file->addSeparator();
    file->addAction(QStringLiteral("Mixolant &beenden"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QMenu* help = bar->addMenu(QStringLiteral("&Hilfe"));
    help->addAction(QStringLiteral("&Anleitung"))->setShortcut(QKeySequence(Qt::Key_F1));
    help->addAction(QStringLiteral("Ü&ber Mixolant"));
    return bar;
}

QWidget* make(const BareWidget& shown, QWidget* parent)
{
    using Kind = BareWidget::Kind;
    const QString text = shown.texts.value(0);
    QWidget* widget = nullptr;
    switch (shown.kind) {
    case Kind::Area:
        parent->resize(shown.geometry.size());
        return parent;
    case Kind::Label: {
        auto* label = new QLabel(text, parent);
        label->setFont(shown.font);
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, QColor::fromRgb(QRgb(shown.numbers[0])));
        colours.setColor(QPalette::Window, QColor::fromRgb(QRgb(shown.numbers[1])));
        label->setPalette(colours);
        label->setAutoFillBackground(true);
        label->move(shown.geometry.topLeft()); // sized to its text as it is shown
        return label;
    }
    case Kind::Button:
        widget = new QPushButton(text, parent);
        break;
    case Kind::Slider: {
        auto* slider = new QSlider(Qt::Horizontal, parent);
        slider->setRange(shown.numbers[0], shown.numbers[1]);
        slider->setValue(shown.numbers[2]);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(shown.numbers[3]);
        widget = slider;
        break;
    }
    case Kind::Edit:
        widget = new QLineEdit(text, parent);
        break;
    case Kind::List: {
        auto* list = new QComboBox(parent);
        list->setEditable(true);
        list->addItems(shown.texts.mid(1));
        list->setEditText(text);
        widget = list;
        break;
    }
    case Kind::Frame: {
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(shown.numbers[0]);
        widget = frame;
        break;
    }
    }
    widget->setFont(shown.font);
    widget->setGeometry(shown.geometry);
    return widget;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;

    QWidget window;
    const int top = menuBar(&window)->sizeHint().height();
    window.findChild<QMenuBar*>()->setGeometry(0, 0, 735, top);
    auto* client = new QWidget(&window);
    client->move(0, top);
    for (const QByteArray& line : file.readAll().split('\n'))
        if (const std::optional<BareWidget> shown = fromLine(line))
            make(*shown, client);
    window.resize(client->width(), top + client->height());
    if (qEnvironmentVariableIsSet(forms::kFirstFrameExitVariable))
        forms::exitAfterFirstFrame(window);
    window.show();
    return QApplication::exec();
}

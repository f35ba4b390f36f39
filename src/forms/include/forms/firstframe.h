#pragma once

// For the whole-process start-up benchmark (bench/): a program that is asked to report the moment
// its main window has painted its first frame, and ends. Header-only and Qt-only, so that the
// benchmark's bare program takes the same measurement without linking anything of ours.

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#include <cstdio>

namespace forms {

// The environment variable that asks for it: the program then writes "first frame" to standard
// output and ends once `window` has painted its first frame.
inline constexpr char kFirstFrameExitVariable[] = "MIXOLANT_FIRST_FRAME_EXIT";

inline void exitAfterFirstFrame(QWidget& window)
{
    class FirstPaint : public QObject {
    public:
        using QObject::QObject;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && !m_seen) {
                m_seen = true;
                // Queued: it runs once the frame is done, the window's children painted and the
                // whole flushed to the screen.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [] {
                        std::puts("first frame");
                        std::fflush(stdout);
                        QCoreApplication::exit(0);
                    },
                    Qt::QueuedConnection);
            }
            return false;
        }

    private:
        bool m_seen = false;
    };
    window.installEventFilter(new FirstPaint(&window));
}

} // namespace forms

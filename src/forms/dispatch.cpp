#include "forms/dispatch.h"

#include "core/errortext.h"
#include "forms/application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

#include <utility>

namespace forms {

namespace {
ErrorSink g_errorSink;
}

namespace {

constexpr qsizetype kQuotedLength = 40; // UTF-16 code units of a refused text the box shows
constexpr qsizetype kLongestRun = 60;   // UTF-16 code units of a text without a line break place

// The box breaks lines at blanks and after a slash only. A longer run of characters without either
// (a file name, say) made it wider than the screen and pushed the rest of the message out of
// sight: such a run keeps its first and its last characters, and "…" stands for its middle.
QString withShortRuns(const QString& message)
{
    const auto breaksLine = [](QChar c) { return c.isSpace() || c == QLatin1Char('/'); };
    QString text;
    qsizetype start = 0;
    for (qsizetype end = 0; end <= message.size(); ++end) {
        if (end < message.size() && !breaksLine(message[end]))
            continue;
        const QStringView run = QStringView(message).mid(start, end - start);
        if (run.size() > kLongestRun) {
            qsizetype head = kLongestRun / 2, tail = kLongestRun - head - 1;
            if (run[head - 1].isHighSurrogate()) // never half a character
                --head;
            if (run[run.size() - tail].isLowSurrogate())
                --tail;
            text += run.left(head);
            text += QChar(0x2026);
            text += run.right(tail);
        } else {
            text += run;
        }
        if (end < message.size())
            text += message[end];
        start = end + 1;
    }
    return text;
}

} // namespace

// A refused text (a paste, say) can be long or run over many lines and would make the box taller or
// wider than the screen: only its first line is quoted, at most kQuotedLength characters of it, and
// "…" marks the cut.
QString shortQuote(const QString& refused)
{
    qsizetype shown = refused.size();
    for (qsizetype i = 0; i < refused.size(); ++i) {
        const char16_t c = refused[i].unicode();
        if (c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == 0x85 || c == 0x2028 || c == 0x2029) {
            shown = i;
            break;
        }
    }
    if (shown > kQuotedLength) {
        shown = kQuotedLength;
        if (refused[shown - 1].isHighSurrogate()) // never half a character
            --shown;
    }
    if (shown == refused.size())
        return refused;
    return refused.left(shown) + QChar(0x2026);
}

QString errorBoxText(const QString& message)
{
    const QString text = withShortRuns(message);
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        return text + QLatin1Char('.');
    return text;
}

QString boxMessage(const core::Error& error)
{
    const QString message = core::errorMessage(error.code(), shortQuote(QString::fromStdU16String(error.subject())));
    if (error.input().empty())
        return message;
    //: An error box that names the input its refused text is in: %1 the input's caption, %2 the message.
    return QCoreApplication::translate("forms::Dispatch", "%1: %2")
        .arg(QString::fromStdU16String(error.input()), message);
}

QString errorBoxText(const core::Error& error) { return errorBoxText(boxMessage(error)); }

void showErrorBox(const QString& message)
{
    const QString text = errorBoxText(message);
    if (g_errorSink) {
        g_errorSink(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, Application::title(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

ErrorSink setErrorSink(ErrorSink sink) { return std::exchange(g_errorSink, std::move(sink)); }

void dispatch(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const core::Error& error) {
        showErrorBox(boxMessage(error));
    } catch (const std::exception& error) {
        showErrorBox(QString::fromLocal8Bit(error.what()));
    }
}

} // namespace forms

#include "forms/dispatch.h"

#include "core/errors.h"
#include "forms/application.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace forms {

namespace {
ErrorSink g_errorSink;
}

namespace {

constexpr qsizetype kQuotedLength = 40; // UTF-16 code units of a refused text the box shows

// A message quotes the text it refuses between its first and its last apostrophe. A long or
// multi-line text (a paste, say) would make the box taller or wider than the screen: only its
// first line is quoted, at most kQuotedLength characters of it, and "…" marks the cut.
QString withShortQuote(const QString& message)
{
    const qsizetype open = message.indexOf(QLatin1Char('\''));
    const qsizetype close = message.lastIndexOf(QLatin1Char('\''));
    if (open < 0 || close <= open)
        return message;
    const QStringView quoted = QStringView(message).mid(open + 1, close - open - 1);
    qsizetype shown = quoted.size();
    for (qsizetype i = 0; i < quoted.size(); ++i) {
        const char16_t c = quoted[i].unicode();
        if (c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == 0x85 || c == 0x2028 || c == 0x2029) {
            shown = i;
            break;
        }
    }
    if (shown > kQuotedLength) {
        shown = kQuotedLength;
        if (quoted[shown - 1].isHighSurrogate()) // never half a character
            --shown;
    }
    if (shown == quoted.size())
        return message;
    return message.left(open + 1) + quoted.left(shown).toString() + QChar(0x2026) + message.mid(close);
}

} // namespace

QString errorBoxText(const QString& message)
{
    const QString text = withShortQuote(message);
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        return text + QLatin1Char('.');
    return text;
}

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
        showErrorBox(error.message());
    } catch (const std::exception& error) {
        showErrorBox(QString::fromLocal8Bit(error.what()));
    }
}

} // namespace forms

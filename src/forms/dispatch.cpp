/*
 * Runs user-event handlers so that an error thrown in one ends in a message box or in the sink
 * held by g_errorSink, and words the text that either of them shows.
 */
#include "forms/dispatch.h"

#include "core/errorboxtext.h"
#include "forms/application.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace forms {

namespace {
ErrorSink g_errorSink;
}

QString errorBoxText(const QString& message)
{
    return QString::fromStdU16String(core::u8::errorBoxText(std::u16string_view(message.toStdU16String())));
}

QString boxMessage(const core::Error& error) { return QString::fromStdString(core::u8::boxMessage(error)); }

QString errorBoxText(const core::Error& error) { return errorBoxText(boxMessage(error)); }

void showErrorBox(const QString& message)
{
    const QString text = errorBoxText(message);
    // The sink gets the finished box text, the same string the modal box would show, and the call
    // returns without waiting for a user.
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
        // Passes the message before errorBoxText has shaped it, because showErrorBox does that
        // itself; errorBoxText(error) here would shape it twice.
        showErrorBox(boxMessage(error));
    } catch (const std::exception& error) {
        showErrorBox(QString::fromLocal8Bit(error.what()));
    }
}

} // namespace forms

#include "forms/dispatch.h"

#include "core/errors.h"
#include "forms/application.h"

#include <QApplication>
#include <QMessageBox>

namespace forms {

namespace {
ErrorSink g_errorSink;
}

QString errorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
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

void setErrorSink(ErrorSink sink) { g_errorSink = std::move(sink); }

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

#include "forms/dispatch.h"

#include "core/errorboxtext.h"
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

QString shortQuote(const QString& refused)
{
    return QString::fromStdU16String(core::u8::shortQuote(std::u16string_view(refused.toStdU16String())));
}

QString errorBoxText(const QString& message)
{
    return QString::fromStdU16String(core::u8::errorBoxText(std::u16string_view(message.toStdU16String())));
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

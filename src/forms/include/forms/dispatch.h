#pragma once

#include <QString>

#include <functional>

// Where Qt hands us a user event (or an edit box's change notification) the handler runs
// through dispatch(): an error thrown below ends the handler and everything it called, and is
// shown in the error box; the event loop then goes on. No exception ever crosses a Qt signal.
namespace core {
class Error;
}

namespace forms {

void dispatch(const std::function<void()>& handler);

// The error box text: the message with a full stop appended when its last character sorts
// after ".". A run of more than 60 characters without a blank or a slash (a long file name) keeps
// its first 30 and its last 29, with "…" between them.
QString errorBoxText(const QString& message);

// An error's message as the box words it (core::u8::boxMessage): a refused text it quotes shows its first line only, at
// most 40 characters of it, and ends in "…" where it was cut; a short one-line text is quoted whole.
// An error that names its input is preceded by that input's caption ("Flaschenvolumen: '4,5' …").
QString boxMessage(const core::Error& error);
// errorBoxText of that message.
QString errorBoxText(const core::Error& error);

// Shows the error box (stop icon, the application title as caption) and returns when it is closed.
void showErrorBox(const QString& message);

// Tests and the soak run can take the errors instead of the modal box, and so can code that runs
// handlers whose errors it reports in its own way. Pass nullptr to restore the box. Returns the
// sink that was set before.
using ErrorSink = std::function<void(const QString& boxText)>;
ErrorSink setErrorSink(ErrorSink sink);

} // namespace forms

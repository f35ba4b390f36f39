#pragma once

#include "core/numbertext.h"
#include "forms/form.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace forms {

// The program's application object, made after QApplication: it takes the decimal separator (the
// regional settings' unless told another), creates the windows in order (the first one is the main
// window, whose closing ends the program) and runs the message loop.
class Application {
public:
    explicit Application(QChar decimalSeparator = core::systemDecimalSeparator());
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    template <class F>
    F* createForm()
    {
        static_assert(std::is_base_of_v<Form, F>);
        auto form = std::make_unique<F>();
        F* raw = form.get();
        adopt(std::move(form));
        return raw;
    }

    Form* mainForm() const { return m_forms.empty() ? nullptr : m_forms.front().get(); }

    // Shows the main window and handles messages until it is closed; returns the exit code.
    int run();

    // The caption of error boxes: the program file's name without its folder, cut at its
    // first dot, every letter after the first in lower case.
    static QString title();
    static QString titleFromProgramPath(const QString& path);

    // The one-line credit notice both calculators show.
    static QString creditLine();

private:
    void adopt(std::unique_ptr<Form> form);

    std::vector<std::unique_ptr<Form>> m_forms;
};

} // namespace forms

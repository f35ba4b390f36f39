/*
 * Replaces a button's click handler, dropping the previous one so that only the newest runs.
 */
#include "forms/controls.h"
#include "forms/dispatch.h"

namespace forms {

void Button::setOnClick(std::function<void()> handler)
{
    disconnect(this, &QPushButton::clicked, this, nullptr);
    connect(this, &QPushButton::clicked, this, [handler = std::move(handler)] { dispatch(handler); });
}

} // namespace forms

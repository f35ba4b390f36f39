#include "forms/edit.h"

#include "forms/dispatch.h"

namespace forms {

Edit::Edit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (m_onChange)
            dispatch(m_onChange);
    });
}

} // namespace forms

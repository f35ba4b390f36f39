#include "forms/combobox.h"

#include "forms/dispatch.h"

#include <QLineEdit>

namespace forms {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(10);
    connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::notify);
    connect(this, qOverload<int>(&QComboBox::activated), this, &ComboBox::notify);
}

void ComboBox::notify()
{
    if (m_onChange)
        dispatch(m_onChange);
}

} // namespace forms

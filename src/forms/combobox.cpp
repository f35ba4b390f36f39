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
    connect(lineEdit(), &QLineEdit::textChanged, this, &ComboBox::followText);
}

void ComboBox::followText(const QString& text)
{
    // The text is already the entry's, so QComboBox leaves the line edit (caret, undo) alone;
    // nothing here is a pick, so OnChange does not run.
    const int entry = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0 && entry != currentIndex())
        setCurrentIndex(entry);
}

void ComboBox::notify()
{
    if (m_onChange)
        dispatch(m_onChange);
}

} // namespace forms

#include "forms/combobox.h"

#include "forms/dispatch.h"

#include <QCompleter>
#include <QLineEdit>

namespace forms {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    // Editable, as setEditable(true) makes it, but without completion. QComboBox gives a line edit
    // without a completer one of its own, which watches the list's model and costs about as much as
    // the rest of the list; a line edit handed over with a bare one is spared that, and then loses
    // it too. The drop-down list, which setEditable makes at once, is made when Qt first needs it,
    // for the editable list.
    auto* edit = new QLineEdit(this);
    edit->setPalette(palette());
    {
        QCompleter none;
        edit->setCompleter(&none);
        setLineEdit(edit);
        setCompleter(nullptr);
    }
    setInsertPolicy(QComboBox::NoInsert);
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

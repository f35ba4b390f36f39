#include "forms/accessibility.h"

#include "forms/form.h"
#include "forms/label.h"
#include "forms/trackbar.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace forms {

namespace {

// A slider as QAccessibleSlider has it, but in the unit the user sees: value, bounds and step are
// those of the model (0.3 l/min, not 3), and the value text carries the unit.
class TrackBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TrackBarAccessible(TrackBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return bar()->spokenValue();
        return QAccessibleWidget::text(type);
    }

    QVariant currentValue() const override { return bar()->valueAt(bar()->position()); }
    QVariant maximumValue() const override { return bar()->valueAt(bar()->max()); }
    QVariant minimumValue() const override { return bar()->valueAt(bar()->min()); }
    QVariant minimumStepSize() const override { return bar()->valueAt(1); }

    void setCurrentValue(const QVariant& value) override
    {
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        if (!isNumber)
            return;
        if (const std::optional<int> position = bar()->positionFor(number))
            bar()->moveByUser(*position);
    }

private:
    TrackBar* bar() const { return static_cast<TrackBar*>(widget()); }
};

// A label as QAccessibleDisplay has it (static text, labelling its buddy), named by Label::spokenName().
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name)
            return label()->spokenName();
        return QAccessibleWidget::text(type);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override
    {
        auto related = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled)
            if (QAccessibleInterface* buddy = QAccessible::queryAccessibleInterface(label()->buddy()))
                related.append({buddy, QAccessible::Labelled});
        return related;
    }

private:
    Label* label() const { return static_cast<Label*>(widget()); }
};

// Qt asks for each class of an object, the most derived first.
QAccessibleInterface* makeInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(TrackBar::staticMetaObject.className()))
        return new TrackBarAccessible(static_cast<TrackBar*>(object));
    if (className == QLatin1String(Label::staticMetaObject.className()))
        return new LabelAccessible(static_cast<Label*>(object));
    // A calculator is a window to a screen reader, not a plain area of one.
    if (className == QLatin1String(Form::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<Form*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace forms

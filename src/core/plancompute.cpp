#include "core/plancompute.h"

#include "core/numbertext.h"

#include <cstring>

namespace core {

template <class Model>
Model computePlan(const Description<Model>& description, const Plan& plan)
{
    Model model;
    for (const auto& row : description.lists)
        row.read(shortestNumberText(plan.numbers.value(QString::fromLatin1(row.key)), decimalSeparator()), model);
    for (const auto& row : description.sliders)
        model.*row.field = inputFromPosition(plan.sliders.value(QString::fromLatin1(row.key)).value, row.reading);
    Recompute(model);
    return model;
}

template PassiveScrModel computePlan(const Description<PassiveScrModel>&, const Plan&);
template ActiveScrModel computePlan(const Description<ActiveScrModel>&, const Plan&);

namespace {

// Models are plain structs of doubles: the same bits in every field.
template <class Model>
bool sameBits(const Model& a, const Model& b)
{
    static_assert(sizeof(Model) % sizeof(double) == 0, "a model holds doubles only");
    return std::memcmp(&a, &b, sizeof(Model)) == 0;
}

} // namespace

bool sameModel(const PassiveScrModel& a, const PassiveScrModel& b) { return sameBits(a, b); }
bool sameModel(const ActiveScrModel& a, const ActiveScrModel& b) { return sameBits(a, b); }

} // namespace core

// The core as the web page sees it: embind functions over the core's own types, returning plain
// JavaScript objects. The page renders what these return and hands back what the user did; it
// computes nothing itself.
#include "core/decimaltext.h"
#include "core/errors.h"
#include "core/passivescrmodel.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

using emscripten::val;

namespace {

double field(const val& object, const char* name) { return object[name].as<double>(); }

// "%.Nf" with the page's decimal separator.
std::string fixedText(double value, int decimals, const std::string& separator)
{
    std::string text = core::formatFixedAscii(core::Extended(value), decimals);
    const auto point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

// The passive calculator's results for its inputs (m, K, r, l/min, bar, fraction), each as its
// number; `error` names the math fault that ended the recompute, if one did.
val passiveResults(const val& inputs)
{
    core::PassiveScrModel model;
    model.tmin = field(inputs, "tmin");
    model.tmax = field(inputs, "tmax");
    model.kquot = field(inputs, "kquot");
    model.dumpratio = field(inputs, "dumpratio");
    model.vo2min = field(inputs, "vo2min");
    model.vo2max = field(inputs, "vo2max");
    model.pamb = field(inputs, "pamb");
    model.fo2dosi = field(inputs, "fo2dosi");
    val results = val::object();
    try {
        core::Recompute(model);
        results.set("error", val::null());
    } catch (const core::Error& error) {
        results.set("error", static_cast<int>(error.code()));
    }
    results.set("pio2min", model.pio2min);
    results.set("pio2max", model.pio2max);
    results.set("fio2min", model.fio2min);
    results.set("fio2max", model.fio2max);
    results.set("doseffmin", model.doseffmin);
    results.set("doseffmax", model.doseffmax);
    return results;
}

} // namespace

EMSCRIPTEN_BINDINGS(mixolant)
{
    emscripten::function("fixedText", &fixedText);
    emscripten::function("passiveResults", &passiveResults);
}

#pragma once

#include "core/calculators.h"
#include "core/errors.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

// What an error box says, without Qt (UTF-8): every front end shows the same text for the same
// refusal. The windows' dispatch point and the web page both take it from here.
namespace core::u8 {

// A refused text as the box quotes it: its first line only, at most 40 UTF-16 code units of it
// (never half a character), "…" marking the cut.
std::string shortQuote(std::string_view refused);
std::u16string shortQuote(std::u16string_view refused);
// The message of an error as the box words it: the refused text quoted short, and "<input>: "
// before it where the error names the input its text is in.
std::string boxMessage(const Error& error);
// The box's whole text: a run of more than 60 code units without a blank or a slash keeps its ends
// around "…" (the box breaks lines there only), and a sentence ends with a full stop.
std::string errorBoxText(std::string_view message);
std::u16string errorBoxText(std::u16string_view message);

// The slider position a value typed for a slider stands for, or the error box's message (naming the
// slider by `sliderName`). The text is read in extended precision with the separator; it must lie
// within the bounds [min, max] (in steps) and be a whole number of steps.
std::variant<std::int32_t, std::string> typedPosition(std::string_view text, Steps steps, std::int32_t min,
                                                      std::int32_t max, std::string_view sliderName,
                                                      std::string_view separator);

} // namespace core::u8

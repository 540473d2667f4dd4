// The index arithmetic shared by the controls that offer a list of titled choices.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kit {

// The index itself when it names one of the titles, else -1 (no choice).
long ChoiceIndex(const std::vector<std::string>& titles, long index);

// The title at an index; empty when the index names none.
std::string ChoiceTitle(const std::vector<std::string>& titles, long index);

// The first choice with this title, or -1.
long ChoiceWithTitle(const std::vector<std::string>& titles, std::string_view title);

// Typed input names a choice by its index when the whole text is a number, else by its title;
// -1 when it names none.
long ChoiceFromText(const std::vector<std::string>& titles, std::string_view text);

// A control's double value as a choice index: values that are not finite or too large for an
// index name no choice.
long ChoiceFromValue(const std::vector<std::string>& titles, double value);

}  // namespace kit

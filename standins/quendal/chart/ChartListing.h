// ChartListing.h - a chart as text, for a person: what the tool prints and what
// `orvani chart show` shows.
#pragma once

#include "ChartDocument.h"

#include <string>

namespace quendal {

std::string ChartListing(const Chart& chart, const std::string& title);

} // namespace quendal

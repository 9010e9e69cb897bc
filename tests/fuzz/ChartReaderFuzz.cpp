// ChartReaderFuzz.cpp - fuzz target of the Quendal chart reader: any bytes either
// read as a chart, which then writes and reads back the same, or are refused with
// a ChartFormatError.
#include "chart/ChartFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const quendal::Chart chart = quendal::ParseChart(text, "fuzz input");
        const std::string written = quendal::ChartText(chart);
        if (quendal::ChartText(quendal::ParseChart(written, "written chart")) != written) {
            std::abort();
        }
    } catch (const quendal::ChartFormatError&) {
        // Refused, as a file not in the form must be.
    }
    return 0;
}

// IdFileFuzz.cpp - libFuzzer target for the reader of the host's ID file: its lines
// and the splitter of each line must take any bytes without a fault.
#include "export/IdFileLine.h"
#include "platform/TextLines.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> content(data, data + size);
    for (const std::string& line : platform::TextLines(content)) {
        std::string eoName;
        std::string category;
        std::string description;
        LONG number = 0;
        LONG aspInstId = 0;
        ParseIdFileLine(line, eoName, category, description, number, aspInstId);
    }
    return 0;
}

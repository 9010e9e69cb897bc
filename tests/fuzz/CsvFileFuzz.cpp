// CsvFileFuzz.cpp - libFuzzer target for orvani's reader of object import files: any
// bytes give records without a fault.
#include "CsvFile.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReadCsvRecords(std::vector<std::uint8_t>(data, data + size));
    return 0;
}

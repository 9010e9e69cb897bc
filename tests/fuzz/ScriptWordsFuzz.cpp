// ScriptWordsFuzz.cpp - libFuzzer target for orvani's reader of script lines: any
// bytes give words or the reader's own error, and every word quoted back for a shell
// reads back as itself.
#include "ShellWords.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    try {
        for (const std::string& word : SplitShellWords(line)) {
            const auto back = SplitShellWords(QuoteShellWord(word));
            if (back.size() != 1 || back.front() != word) {
                std::abort();
            }
        }
    } catch (const ShellWordsError&) {
    }
    return 0;
}

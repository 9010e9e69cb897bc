// DropNodeWindowFuzz.cpp - libFuzzer target for the node a drop finds in the class
// name and title of another program's window: any texts are read without a fault,
// and a node found from a title stays below the project root by plain names.
#include "charts/DropNodeWindow.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The class name up to the first line break, the title after it.
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineBreak = input.find('\n');
    const std::string className = input.substr(0, lineBreak);
    const std::string title = lineBreak == std::string::npos ? "" : input.substr(lineBreak + 1);
    const auto node = DropNodeOfWindow(className, title, "c:\\root");
    if (node && !className.starts_with("QDL")) {
        for (const std::string* name : {&node->project, &node->node}) {
            if (name->empty() || *name == ".." || name->find_first_of("\\/") != std::string::npos) {
                __builtin_trap();
            }
        }
        if (!node->files.iniFile.starts_with("c:\\root\\" + node->project + "\\")) {
            __builtin_trap();
        }
    }
    return 0;
}

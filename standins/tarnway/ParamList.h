// ParamList.h - the inside of a parameter list, for the request handlers that read
// requests and fill results without going through the C interface.
#pragma once

#include "tw.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct TwParamEntry {
    std::string name;
    TwLong type = TW_TYPE_LONG;
    TwLong number = 0;
    std::string text;
};

struct TwParamListData {
    std::vector<TwParamEntry> entries;
    std::size_t walk = 0; // next entry of TwGetParam

    void AddString(std::string name, std::string value);
    void AddLong(std::string name, TwLong value);
    // The first entry of that name, when it has that type.
    std::optional<std::string> FindString(const std::string& name) const;
    std::optional<TwLong> FindLong(const std::string& name) const;
};

namespace tarnway {

// Copies text into a caller's buffer, cut to size - 1 characters and terminated.
// FALSE when there is no buffer to write to.
TW_BOOL CopyOut(const std::string& text, char* buffer, int size);

} // namespace tarnway

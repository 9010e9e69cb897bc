// VarnelRequests.cpp - refusals and failures on request, and the reports of views.
#include "VarnelRequests.h"

#include "VarnelFailure.h"

#include "platform/Environment.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

namespace varnel {
namespace {

// Steers the server's methods from environment variables and shows its reports as message boxes.
// ListOf splits a variable at commas, trims blanks and drops blank items; the refusals, failures,
// disk limits and options are all read through it. The disk limit is a shared counter that
// DiskBudget sets for one method and SpendDiskWrite counts down.
std::vector<std::string> ListOf(const char* variable) {
    std::vector<std::string> items;
    std::istringstream stream(platform::Environment(variable).value_or(""));
    std::string item;
    while (std::getline(stream, item, ',')) {
        const auto first = item.find_first_not_of(' ');
        if (first != std::string::npos) {
            items.push_back(item.substr(first, item.find_last_not_of(' ') - first + 1));
        }
    }
    return items;
}

bool Names(const std::string& name, const std::string& method) {
    return name.size() == method.size() &&
           std::equal(name.begin(), name.end(), method.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// Each item is a std::string, so the inner call picks the comparing overload and not this one.
bool Names(const char* variable, const std::string& method) {
    const std::vector<std::string> names = ListOf(variable);
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& name) { return Names(name, method); });
}

// The writes the running method may still make; -1 while any number may be made.
int g_writesLeft = -1;

} // namespace

DiskBudget::DiskBudget(const std::string& method) {
    g_writesLeft = -1;
    const std::size_t length = method.size();
    for (const std::string& item : ListOf("EOVRN_VARNEL_DISK_FULL")) {
        const std::string named = item.substr(0, item.find(':'));
        if (!Names(named, method)) {
            continue;
        }
        // For method CreateNode the item "CreateNode:3" has its number at index 11, giving 3 and
        // so two writes before the failure. A bare "CreateNode" counts as 1, which leaves none.
        // When several items name the method, the last one counts.
        const int failing = length < item.size() ? std::atoi(item.c_str() + length + 1) : 1;
        g_writesLeft = failing > 1 ? failing - 1 : 0;
    }
}

DiskBudget::~DiskBudget() {
    // Lifts the limit when the method ends, also by an exception, so it does not reach later
    // writes.
    g_writesLeft = -1;
}

void SpendDiskWrite(const std::string& path) {
    // The counter stays at 0 once used up, so further writes in the same method fail too; -1
    // passes both tests and sets no limit.
    if (g_writesLeft == 0) {
        throw VarnelFailure(fileFailure, "the disk is full: cannot write " + path);
    }
    if (g_writesLeft > 0) {
        --g_writesLeft;
    }
}

Request RequestFor(const std::string& method) {
    // Refusal is tested first and wins when both variables name the method.
    if (Names("EOVRN_VARNEL_REFUSE", method)) {
        return Request::refuse;
    }
    if (Names("EOVRN_VARNEL_FAIL", method)) {
        return Request::fail;
    }
    return Request::none;
}

std::vector<std::pair<std::string, std::string>> RequestedOptions() {
    std::vector<std::pair<std::string, std::string>> options;
    for (const std::string& item : ListOf("EOVRN_VARNEL_OPTIONS")) {
        // Splits at the first equals sign: "A=B=C" gives key A with value B=C, "A=" an empty
        // value, and "=B" is skipped for want of a key.
        const std::size_t equals = item.find('=');
        if (equals != std::string::npos && equals > 0) {
            options.emplace_back(item.substr(0, equals), item.substr(equals + 1));
        }
    }
    return options;
}

void Report(const std::string& title, const std::string& text) {
    MessageBoxA(nullptr, text.c_str(), title.c_str(), MB_OK | MB_ICONINFORMATION);
}

} // namespace varnel

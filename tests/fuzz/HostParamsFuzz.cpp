// HostParamsFuzz.cpp - libFuzzer target for the readers of the host's parameter
// lists: the parameters of an export and the result lists of the host's answers.
// Input: one entry a line, "NAME=TEXT" for a string, "#NAME=NUMBER" for a long.
#include "entry/ExportFrame.h"
#include "host/TwConnection.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

TwParamList ListOf(std::string_view input) {
    TwParamList list = TwCreateParamList();
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        const bool isLong = !line.empty() && line.front() == '#';
        if (isLong) {
            line.remove_prefix(1);
        }
        const std::size_t equals = line.find('=');
        const std::string name(line.substr(0, equals));
        const std::string value(equals == std::string_view::npos ? std::string_view()
                                                                 : line.substr(equals + 1));
        if (isLong) {
            TwAddLongParam(list, name.c_str(),
                           static_cast<TwLong>(std::strtoll(value.c_str(), nullptr, 10)));
        } else {
            TwAddStringParam(list, name.c_str(), value.c_str());
        }
    }
    return list;
}

void ReadExportParams(TwParamList params) {
    LONG aspTypeId = 0;
    LONG aspInstId = 0;
    std::string view;
    ReadAspectParams(params, aspTypeId, aspInstId);
    ReadStringParam(params, "VIEWNAME", view);
    ReadLongParam(params, "MULTI_TARGET", aspInstId);
}

// Every record reader walks the whole list as the host's answer, as far as it goes.
template <typename Record, typename Reader>
void ReadRecords(CTwConnection& connection, Reader read) {
    if (!connection.StartResult()) {
        return;
    }
    Record record;
    while ((connection.*read)(record)) {
    }
}

void ReadResults(TwParamList result) {
    CTwConnection connection;
    connection.m_hResult = result;
    ReadRecords<CTwConnection::BPRecord>(connection, &CTwConnection::ReadBPRecord);
    ReadRecords<CTwConnection::AbsRefDesRecord>(connection, &CTwConnection::ReadAbsRefDesRecord);
    ReadRecords<CTwConnection::FilterTreeRecord>(connection, &CTwConnection::ReadFilterTreeRecord);
    ReadRecords<CTwConnection::AllAspRecord>(connection, &CTwConnection::ReadAllAspRecord);
    std::string text;
    LONG value = 0;
    connection.FindResultString("ASPINSTDESC", text);
    connection.FindResultLong("ASPINSTID", value);
    connection.m_hResult = nullptr; // the caller frees the list
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TwParamList list = ListOf({reinterpret_cast<const char*>(data), size});
    ReadExportParams(list);
    ReadResults(list);
    TwFreeParamList(list);
    return 0;
}

// DataObject.cpp - registered clipboard formats and the data a drag offers.
#include "platform/DataObject.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string>

namespace platform {
namespace {

constexpr UINT kFirstRegisteredFormat = 0xC000;
constexpr std::size_t kLongestFormatName = 255;

std::string Folded(std::string_view name) {
    std::string folded(name);
    // tolower is undefined for negative values other than EOF, hence the unsigned char.
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return folded;
}

} // namespace

UINT RegisterClipboardFormatName(std::string_view name) {
    if (name.empty() || name.size() > kLongestFormatName) {
        return 0;
    }
    static std::mutex mutex;
    static std::map<std::string, UINT> formats;
    const std::lock_guard guard(mutex);
    // A name already there, in whatever ASCII case, keeps its number. The size is taken before the
    // insertion, so the first name gets 0xC000 and the second 0xC001.
    const auto [at, added] =
        formats.emplace(Folded(name), kFirstRegisteredFormat + static_cast<UINT>(formats.size()));
    return at->second;
}

} // namespace platform

void COleDataObject::SetGlobalData(UINT format, std::span<const std::uint8_t> bytes) {
    // Offering a format again replaces its earlier bytes.
    m_offered[format].assign(bytes.begin(), bytes.end());
}

platform::GlobalHandle COleDataObject::GetGlobalData(UINT format) const {
    // A look-up by find adds no entry for a format that was not offered.
    const auto offered = m_offered.find(format);
    return offered == m_offered.end() ? nullptr : platform::GlobalAllocate(offered->second);
}

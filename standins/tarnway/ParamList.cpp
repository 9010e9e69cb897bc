// ParamList.cpp - parameter lists: ordered named entries, each a long or a string.
//
// Names are compared exactly. Looking up a name finds its first entry; when that
// entry has the other type the look-up fails rather than convert.
#include "ParamList.h"

#include <algorithm>
#include <cstring>
#include <new>

// Keeps named entries in the order they were added and gives them out by name, by index or by a
// walk. Adding does not replace: a repeated name becomes a second entry, which look-ups by name
// pass over but the index and the walk still reach. The Tw functions wrap this for C callers: they
// check pointers and types and answer 0 on failure, and the adding ones also turn exhausted memory
// into 0. The walk's position is stored in the list itself, so everyone walking the same list
// shares it.
void TwParamListData::AddString(std::string name, std::string value) {
    entries.push_back({std::move(name), TW_TYPE_STRING, 0, std::move(value)});
}

void TwParamListData::AddLong(std::string name, TwLong value) {
    entries.push_back({std::move(name), TW_TYPE_LONG, value, {}});
}

namespace {

// The result points into the list and is not a copy. With entries N=1 and N=2 it is the one
// holding 1.
const TwParamEntry* FindEntry(const TwParamListData& list, const std::string& name) {
    for (const auto& entry : list.entries) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

const TwParamEntry* EntryAt(TwParamList list, int index) {
    // With three entries, indexes 0 to 2 are valid. A null list also ends here, so the functions
    // that work by index need no test of their own for it.
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->entries.size()) {
        return nullptr;
    }
    return &list->entries[static_cast<std::size_t>(index)];
}

} // namespace

// An empty string is a found value; only a missing entry or one of the other type gives nullopt.
std::optional<std::string> TwParamListData::FindString(const std::string& name) const {
    const auto* entry = FindEntry(*this, name);
    if (!entry || entry->type != TW_TYPE_STRING) {
        return std::nullopt;
    }
    return entry->text;
}

std::optional<TwLong> TwParamListData::FindLong(const std::string& name) const {
    const auto* entry = FindEntry(*this, name);
    if (!entry || entry->type != TW_TYPE_LONG) {
        return std::nullopt;
    }
    return entry->number;
}

namespace tarnway {

TW_BOOL CopyOut(const std::string& text, char* buffer, int size) {
    if (!buffer || size <= 0) {
        return 0;
    }
    // One byte is kept for the terminator. "abcdef" into a buffer of 5 copies min(6, 4) = 4
    // characters and leaves "abcd". A shortened text still returns 1, so the caller is not told of
    // the cut.
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return 1;
}

} // namespace tarnway

using tarnway::CopyOut;

TwParamList TwCreateParamList(void) {
    // The nothrow form gives a C caller a null list when memory runs out, where plain new would
    // throw.
    return new (std::nothrow) TwParamListData;
}

void TwFreeParamList(TwParamList list) {
    // A null list is fine here, as delete ignores it.
    delete list;
}

TW_BOOL TwAddStringParam(TwParamList list, const char* name, const char* value) {
    // Only null pointers are refused; an empty name or value is stored like any other.
    if (!list || !name || !value) {
        return 0;
    }
    try {
        list->AddString(name, value);
        return 1;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

TW_BOOL TwAddLongParam(TwParamList list, const char* name, TwLong value) {
    if (!list || !name) {
        return 0;
    }
    try {
        list->AddLong(name, value);
        return 1;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

TW_BOOL TwFindStringParam(TwParamList list, const char* name, char* buffer, int size) {
    if (!list || !name) {
        return 0;
    }
    const auto* entry = FindEntry(*list, name);
    // On a missing name or the wrong type the caller's buffer is left untouched.
    if (!entry || entry->type != TW_TYPE_STRING) {
        return 0;
    }
    return CopyOut(entry->text, buffer, size);
}

TW_BOOL TwFindLongParam(TwParamList list, const char* name, TwLong* value) {
    if (!list || !name || !value) {
        return 0;
    }
    const auto* entry = FindEntry(*list, name);
    if (!entry || entry->type != TW_TYPE_LONG) {
        return 0;
    }
    *value = entry->number;
    return 1;
}

TW_BOOL TwGetParamCount(TwParamList list, TwLong* count) {
    if (!list || !count) {
        return 0;
    }
    *count = static_cast<TwLong>(list->entries.size());
    return 1;
}

TW_BOOL TwGetParamName(TwParamList list, int index, char* buffer, int size) {
    const auto* entry = EntryAt(list, index);
    // CopyOut tests the buffer and its size, so they are not checked here.
    return entry ? CopyOut(entry->name, buffer, size) : 0;
}

TW_BOOL TwGetParamType(TwParamList list, int index, TwLong* type) {
    const auto* entry = EntryAt(list, index);
    if (!entry || !type) {
        return 0;
    }
    *type = entry->type;
    return 1;
}

TW_BOOL TwGetStringParam(TwParamList list, int index, char* buffer, int size) {
    const auto* entry = EntryAt(list, index);
    if (!entry || entry->type != TW_TYPE_STRING) {
        return 0;
    }
    return CopyOut(entry->text, buffer, size);
}

TW_BOOL TwGetLongParam(TwParamList list, int index, TwLong* value) {
    const auto* entry = EntryAt(list, index);
    if (!entry || entry->type != TW_TYPE_LONG || !value) {
        return 0;
    }
    *value = entry->number;
    return 1;
}

// Yields the next entry of the walk: its name, its type, and its value in the
// output of that type (the other output gets 0 or ""). At the end the walk starts
// over, so the next call yields the first entry again.
TW_BOOL TwGetParam(TwParamList list, int first, char* name, int nameSize, TwLong* longValue,
                   TwLong* type, char* stringValue, int stringSize) {
    if (!list || !name || !longValue || !type || !stringValue) {
        return 0;
    }
    // Any other value of `first` continues from the stored position. With two entries, successive
    // calls yield entry 0, entry 1, then 0 as the return value, and after that entry 0 again.
    if (first == TW_GET_FIRST) {
        list->walk = 0;
    }
    if (list->walk >= list->entries.size()) {
        list->walk = 0;
        return 0;
    }
    const auto& entry = list->entries[list->walk];
    const bool isString = entry.type == TW_TYPE_STRING;
    // The position advances only after both copies succeed. If a buffer size is 0 or less, the
    // call returns 0 and the next one meets the same entry again, though the name may already have
    // been written.
    if (!CopyOut(entry.name, name, nameSize) ||
        !CopyOut(isString ? entry.text : std::string(), stringValue, stringSize)) {
        return 0;
    }
    *type = entry.type;
    *longValue = isString ? 0 : entry.number;
    ++list->walk;
    return 1;
}

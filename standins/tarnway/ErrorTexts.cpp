// ErrorTexts.cpp - a connection's pending error texts, taken newest or oldest first.
#include "Connection.h"
#include "ParamList.h"

namespace {

// Hands out a connection's pending texts one at a time, each removed as it is taken. The handle,
// the queue and the buffer are checked before `take` runs, so an unusable buffer costs no text. A
// text longer than the buffer arrives cut short and is no longer pending.
template <typename Take> TW_BOOL TakePending(TwHandle handle, char* buffer, int size, Take take) {
    auto* connection = tarnway::LiveConnection(handle);
    if (!connection || connection->pending.empty() || !buffer || size <= 0) {
        return 0;
    }
    return tarnway::CopyOut(take(connection->pending), buffer, size);
}

} // namespace

TW_BOOL TwErrorTextGetLast(TwHandle handle, char* buffer, int size) {
    return TakePending(handle, buffer, size, [](std::deque<std::string>& pending) {
        std::string text = std::move(pending.back());
        pending.pop_back();
        return text;
    });
}

TW_BOOL TwErrorTextGetFirst(TwHandle handle, char* buffer, int size) {
    return TakePending(handle, buffer, size, [](std::deque<std::string>& pending) {
        std::string text = std::move(pending.front());
        pending.pop_front();
        return text;
    });
}

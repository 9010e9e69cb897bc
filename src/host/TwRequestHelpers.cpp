// TwRequestHelpers.cpp - the connection's request and result lists, the sending of
// a request, and what becomes of the host's error texts when one is refused.
#include "common/Message.h"
#include "host/TwConnection.h"
#include "platform/Exceptions.h"

namespace {

// Keeps the two parameter lists a query works with and carries the request to the host. NewRequest
// and NewResult replace what an earlier query left, the Add methods fill the request, and
// SendRequest trades it for an answer that the Find methods or the walk from StartResult read.
// Both lists are members, so a query must not start another while it still needs its own.
constexpr int kForwardSize = 512;

} // namespace

void CTwConnection::NewRequest() {
    FreeRequest();
    m_hRequest = TwCreateParamList();
    if (!m_hRequest) {
        throw CMemoryException();
    }
}

// The caller must keep the returned owner in a named local: a temporary would free the list at
// once, before the request is sent.
CTwConnection::ResultList CTwConnection::NewResult() {
    FreeResult();
    m_hResult = TwCreateParamList();
    if (!m_hResult) {
        throw CMemoryException();
    }
    return ResultList(*this);
}

void CTwConnection::FreeRequest() {
    if (m_hRequest) {
        TwFreeParamList(m_hRequest);
        m_hRequest = nullptr;
    }
}

void CTwConnection::FreeResult() {
    if (m_hResult) {
        TwFreeParamList(m_hResult);
        m_hResult = nullptr;
    }
}

// Failure throws instead of returning, so queries add their entries without checking each one.
void CTwConnection::AddString(const char* name, const char* text) {
    if (!TwAddStringParam(m_hRequest, name, text)) {
        FreeRequest();
        throw CMemoryException();
    }
}

void CTwConnection::AddLong(const char* name, LONG value) {
    if (!TwAddLongParam(m_hRequest, name, value)) {
        FreeRequest();
        throw CMemoryException();
    }
}

BOOL CTwConnection::FindResultString(const char* name, std::string& text) {
    char buffer[kTwTextSize];
    if (!TwFindStringParam(m_hResult, name, buffer, kTwTextSize)) {
        return FALSE;
    }
    text = buffer;
    return TRUE;
}

BOOL CTwConnection::FindResultLong(const char* name, LONG& value) {
    return TwFindLongParam(m_hResult, name, &value) ? TRUE : FALSE;
}

BOOL CTwConnection::StartResult() {
    TwLong count = 0;
    // The index restarts and a failed count becomes 0, so ResultAtEnd is true after a failure and
    // no walk runs on old numbers.
    m_nResultIndex = 0;
    if (!TwGetParamCount(m_hResult, &count)) {
        m_nResultCount = 0;
        return FALSE;
    }
    m_nResultCount = count;
    return TRUE;
}

BOOL CTwConnection::ResultAtEnd() const {
    return m_nResultIndex >= m_nResultCount;
}

// Without an error target the texts stay pending at the host.
void CTwConnection::ForwardErrors() {
    if (!m_hTw || !m_hErrorTarget) {
        return;
    }
    char text[kForwardSize];
    while (TwErrorTextGetFirst(m_hTw, text, kForwardSize)) {
        TwErrorTextSet(m_hErrorTarget, text);
    }
}

BOOL CTwConnection::RunQuery(const std::function<BOOL()>& query) {
    try {
        return query();
    } catch (...) {
        // Only the request is freed here; the query's ResultList has already freed the result
        // while the stack unwound.
        FreeRequest();
        throw;
    }
}

BOOL CTwConnection::SendRequest(const char* requestName, PendingTexts pending) {
    if (TwRequestData(m_hTw, requestName, m_hRequest, m_hResult)) {
        FreeRequest();
        return TRUE;
    }
    if (pending == PendingTexts::show) {
        ShowPendingTexts();
    } else if (pending == PendingTexts::discard) {
        DiscardPendingTexts();
    }
    // Comes after the pending texts are dealt with, so texts already shown or discarded do not
    // reach the error target as well.
    ForwardErrors();
    FreeRequest();
    return FALSE;
}

// The host's pending texts, newest first, each in a plain box of the application.
void CTwConnection::ShowPendingTexts() {
    char text[kTwTextSize];
    while (TwErrorTextGetLast(m_hTw, text, kTwTextSize - 1)) {
        AfxMessageBox(text, MB_OK);
    }
}

void CTwConnection::DiscardPendingTexts() {
    char text[kTwTextSize];
    while (TwErrorTextGetLast(m_hTw, text, kTwTextSize - 1)) {
    }
}

// Moves the walk one entry on; fails on an empty list, so callers test ResultAtEnd first.
BOOL CTwConnection::SkipLeadingEntry() {
    std::string name;
    std::string text;
    LONG value = 0;
    return NextResultEntry(name, text, value);
}

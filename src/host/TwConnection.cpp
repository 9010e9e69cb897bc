// TwConnection.cpp - connecting to the host and the connection's lifetime.
#include "host/TwConnection.h"

#include "platform/Exceptions.h"

// The lists still held are freed; the host connection itself stays open, its
// owner closes it.
CTwConnection::~CTwConnection() {
    FreeRequest();
    FreeResult();
}

BOOL CTwConnection::Connect(const char* connect, const char* project, const char* user,
                            const char* password, const char* aspSysAbbrev,
                            const char* aspSysName) {
    if (m_hTw) {
        return TRUE;
    }
    try {
        NewRequest();
        AddString("CONNECTSTRING", connect);
        AddString("PROJECTNAME", project);
        AddString("USERNAME", user);
        AddString("PASSWORD", password);
        AddString("ASPSYSABBREV", aspSysAbbrev);
        AddString("ASPSYSNAME", aspSysName);
        m_hTw = nullptr;
        const TW_BOOL connected = TwConnect(m_hRequest, &m_hTw);
        // The request list holds the password: it goes at once.
        FreeRequest();
        return connected ? TRUE : FALSE;
    } catch (...) {
        FreeRequest();
        throw;
    }
}

void CTwConnection::Disconnect() {
    if (m_hTw) {
        TwDisconnect(&m_hTw);
        m_hTw = nullptr;
    }
}

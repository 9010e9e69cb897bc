// TwConnection.cpp - connecting to and disconnecting from the host.
#include "host/TwConnection.h"

#include "platform/Exceptions.h"

CTwConnection::~CTwConnection() = default;

BOOL CTwConnection::Connect(const char* connect, const char* project, const char* user,
                            const char* password, const char* aspSysAbbrev,
                            const char* aspSysName) {
    if (m_hTw != nullptr) {
        return TRUE;
    }
    TwParamList request = TwCreateParamList();
    if (!request) {
        throw CMemoryException();
    }
    const char* entries[][2] = {{"CONNECTSTRING", connect}, {"PROJECTNAME", project},
                                {"USERNAME", user},         {"PASSWORD", password},
                                {"ASPSYSABBREV", aspSysAbbrev}, {"ASPSYSNAME", aspSysName}};
    for (const auto& entry : entries) {
        if (!TwAddStringParam(request, entry[0], entry[1])) {
            TwFreeParamList(request);
            throw CMemoryException();
        }
    }
    m_hTw = nullptr;
    const TW_BOOL connected = TwConnect(request, &m_hTw);
    TwFreeParamList(request);
    return connected ? TRUE : FALSE;
}

void CTwConnection::Disconnect() {
    if (m_hTw != nullptr) {
        TwDisconnect(&m_hTw);
        m_hTw = nullptr;
    }
}

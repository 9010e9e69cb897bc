// TwConnection.h - the session's connection to the host through Tarnway.
#pragma once

#include "platform/WinTypes.h"
#include "tw.h"

#include <string>

class CTwConnection {
public:
    CTwConnection() = default;
    virtual ~CTwConnection();
    CTwConnection(const CTwConnection&) = delete;
    CTwConnection& operator=(const CTwConnection&) = delete;

    BOOL Connect(const char* connect, const char* project, const char* user, const char* password,
                 const char* aspSysAbbrev, const char* aspSysName);
    void Disconnect();

    TwHandle m_hTw = nullptr;            // 0 when not connected
    TwHostErrorHandle m_hErrorTarget = 0; // where refused requests pass the host's texts
    TwParamList m_hRequest = nullptr;
    TwParamList m_hResult = nullptr;
    int m_nResultIndex = 0;
    int m_nResultCount = 0;
};

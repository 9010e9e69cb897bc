// ProjectCreateRequest.h - a Tarnway parameter list for one request of project
// creation, freed on every way out.
#pragma once

#include "platform/WinTypes.h"
#include "tw.h"

#include <string>

namespace projectcreate {

class TwRequest {
public:
    TwRequest() : m_list(TwCreateParamList()) {}
    ~TwRequest() {
        if (m_list) {
            TwFreeParamList(m_list);
        }
    }
    TwRequest(const TwRequest&) = delete;
    TwRequest& operator=(const TwRequest&) = delete;

    // False when the list could not be made or Tarnway refuses the entry.
    bool AddString(const char* name, const std::string& value) {
        return m_list && TwAddStringParam(m_list, name, value.c_str());
    }
    bool AddLong(const char* name, LONG value) {
        return m_list && TwAddLongParam(m_list, name, value);
    }
    TwParamList List() const { return m_list; }

private:
    TwParamList m_list;
};

} // namespace projectcreate

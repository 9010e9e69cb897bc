// TwResultReaders.cpp - walking a result list entry by entry, and the readers of
// the four kinds of record.
#include "host/TwConnection.h"

#include <string>

namespace {

constexpr int kNameSize = 32;
constexpr int kTextSize = 256;

} // namespace

BOOL CTwConnection::NextResultEntry(std::string& name, std::string& text, LONG& value) {
    if (ResultAtEnd()) {
        return FALSE;
    }
    char nameBuffer[kNameSize];
    if (!TwGetParamName(m_hResult, m_nResultIndex, nameBuffer, kNameSize)) {
        return FALSE;
    }
    name = nameBuffer;
    TwLong type = 0;
    if (!TwGetParamType(m_hResult, m_nResultIndex, &type)) {
        return FALSE;
    }
    if (type == TW_TYPE_LONG) {
        TwLong number = 0;
        if (!TwGetLongParam(m_hResult, m_nResultIndex, &number)) {
            return FALSE;
        }
        value = number;
        text = std::to_string(number);
    } else if (type == TW_TYPE_STRING) {
        char textBuffer[kTextSize];
        if (!TwGetStringParam(m_hResult, m_nResultIndex, textBuffer, kTextSize)) {
            return FALSE;
        }
        text = textBuffer;
        value = -1;
    } else {
        return FALSE;
    }
    ++m_nResultIndex;
    return TRUE;
}

// Each record reader below reads until the record's end; an entry that cannot be
// read (the end of the list included) fails the record.

BOOL CTwConnection::ReadBPRecord(BPRecord& record) {
    std::string name;
    std::string text;
    LONG value = 0;
    while (NextResultEntry(name, text, value)) {
        if (name == "LIST") {
            return TRUE;
        }
        if (name == "ASPINSTID") {
            record.lAspInstId = value;
        } else if (name == "BPASPDESC") {
            record.strBPAspDesc = text;
        } else if (name == "BPASPNAME") {
            record.strBPAspName = text;
        } else if (name == "BPASPNAMECODE") {
            record.strBPAspNameCode = text;
        } else if (name == "ASPPREFIX") {
            record.strAspPrefix = text;
        } else if (name == "ASPRELREFDES") {
            record.strAspRelRefDes = text;
        } else if (name == "ASPINSTDESC") {
            record.strAspInstDesc = text;
        }
    }
    return FALSE;
}

BOOL CTwConnection::ReadAbsRefDesRecord(AbsRefDesRecord& record) {
    std::string name;
    std::string text;
    LONG value = 0;
    while (NextResultEntry(name, text, value)) {
        if (name == "LIST") {
            return TRUE;
        }
        if (name == "ASPINSTID") {
            record.lAspInstId = value;
        } else if (name == "ABSREFDES") {
            record.strAbsRefDes = text;
        } else if (name == "DESTYPE") {
            record.strDesType = text;
        } else if (name == "PREFIX") {
            record.strPrefix = text;
        } else if (name == "RELREFDES") {
            record.strRelRefDes = text;
        } else if (name == "ASPINSTDESCR") {
            record.strAspInstDescr = text;
        }
    }
    return FALSE;
}

// A record that begins with an unnamed entry or with "LIST" is no record: the
// reader fails with the id 0, as it does on any failed read.
BOOL CTwConnection::ReadFilterTreeRecord(FilterTreeRecord& record) {
    std::string name;
    std::string text;
    LONG value = 0;
    bool first = true;
    while (NextResultEntry(name, text, value)) {
        if (first && (name.empty() || name == "LIST")) {
            break;
        }
        first = false;
        if (name == "LIST") {
            return TRUE;
        }
        if (name == "ASPINSTID") {
            record.lAspInstId = value;
        } else if (name == "ARD_REF_DES") {
            record.strArdRefDes = text;
        }
    }
    record.lAspInstId = 0;
    return FALSE;
}

// Exactly five entries, whatever their names.
BOOL CTwConnection::ReadAllAspRecord(AllAspRecord& record) {
    std::string name;
    std::string text;
    LONG value = 0;
    for (int i = 0; i < 5; ++i) {
        if (!NextResultEntry(name, text, value)) {
            return FALSE;
        }
        if (name == "ASPTYPEID") {
            record.lAspTypeId = value;
        } else if (name == "ASP_TYPE_EXT") {
            record.lAspTypeExt = value;
        } else if (name == "SELECT ID") {
            record.lSelectId = value;
        } else if (name == "EOID") {
            record.lEOId = value;
        } else if (name == "SRC_ASP_TYPE") {
            record.lSrcAspType = value;
        }
    }
    return TRUE;
}

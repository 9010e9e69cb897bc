// TwResultReaders.cpp - walking a result list entry by entry, and the readers of
// the four kinds of record.
#include "host/TwConnection.h"

#include <array>
#include <cstddef>
#include <string>

namespace {

constexpr int kNameSize = 32;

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
        char textBuffer[kTwTextSize];
        if (!TwGetStringParam(m_hResult, m_nResultIndex, textBuffer, kTwTextSize)) {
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
// read (the end of the list included) fails the record. Entries are assigned to the
// record's fields by exact name; entries of other names are passed over.

namespace {

// One field of a record and the entry it is read from: a text or a long.
template <typename Record> struct Field {
    const char* entry;
    std::string Record::*text;
    LONG Record::*number;
};

template <typename Record, std::size_t N>
void Assign(Record& record, const std::array<Field<Record>, N>& fields, const std::string& name,
            const std::string& text, LONG value) {
    for (const auto& field : fields) {
        if (name == field.entry) {
            if (field.text) {
                record.*field.text = text;
            } else {
                record.*field.number = value;
            }
            return;
        }
    }
}

using BP = CTwConnection::BPRecord;
const std::array<Field<BP>, 7> kBPFields = {{
    {"ASPINSTID", nullptr, &BP::lAspInstId},
    {"BPASPDESC", &BP::strBPAspDesc, nullptr},
    {"BPASPNAME", &BP::strBPAspName, nullptr},
    {"BPASPNAMECODE", &BP::strBPAspNameCode, nullptr},
    {"ASPPREFIX", &BP::strAspPrefix, nullptr},
    {"ASPRELREFDES", &BP::strAspRelRefDes, nullptr},
    {"ASPINSTDESC", &BP::strAspInstDesc, nullptr},
}};

using AbsRefDes = CTwConnection::AbsRefDesRecord;
const std::array<Field<AbsRefDes>, 6> kAbsRefDesFields = {{
    {"ASPINSTID", nullptr, &AbsRefDes::lAspInstId},
    {"ABSREFDES", &AbsRefDes::strAbsRefDes, nullptr},
    {"DESTYPE", &AbsRefDes::strDesType, nullptr},
    {"PREFIX", &AbsRefDes::strPrefix, nullptr},
    {"RELREFDES", &AbsRefDes::strRelRefDes, nullptr},
    {"ASPINSTDESCR", &AbsRefDes::strAspInstDescr, nullptr},
}};

using FilterTree = CTwConnection::FilterTreeRecord;
const std::array<Field<FilterTree>, 2> kFilterTreeFields = {{
    {"ASPINSTID", nullptr, &FilterTree::lAspInstId},
    {"ARD_REF_DES", &FilterTree::strArdRefDes, nullptr},
}};

using AllAsp = CTwConnection::AllAspRecord;
const std::array<Field<AllAsp>, 5> kAllAspFields = {{
    {"ASPTYPEID", nullptr, &AllAsp::lAspTypeId},
    {"ASP_TYPE_EXT", nullptr, &AllAsp::lAspTypeExt},
    {"SELECT ID", nullptr, &AllAsp::lSelectId},
    {"EOID", nullptr, &AllAsp::lEOId},
    {"SRC_ASP_TYPE", nullptr, &AllAsp::lSrcAspType},
}};

} // namespace

BOOL CTwConnection::ReadUntilListEnd(const ResultEntrySink& take, bool bNeedsEntries) {
    std::string name;
    std::string text;
    LONG value = 0;
    bool first = true;
    while (NextResultEntry(name, text, value)) {
        if (bNeedsEntries && first && (name.empty() || name == "LIST")) {
            return FALSE;
        }
        first = false;
        if (name == "LIST") {
            return TRUE;
        }
        take(name, text, value);
    }
    return FALSE;
}

BOOL CTwConnection::ReadBPRecord(BPRecord& record) {
    return ReadUntilListEnd([&](const std::string& name, const std::string& text, LONG value) {
        Assign(record, kBPFields, name, text, value);
    });
}

BOOL CTwConnection::ReadAbsRefDesRecord(AbsRefDesRecord& record) {
    return ReadUntilListEnd([&](const std::string& name, const std::string& text, LONG value) {
        Assign(record, kAbsRefDesFields, name, text, value);
    });
}

// A record that begins with an unnamed entry or with "LIST" is no record: the
// reader fails with the id 0, as it does on any failed read.
BOOL CTwConnection::ReadFilterTreeRecord(FilterTreeRecord& record) {
    const BOOL read =
        ReadUntilListEnd([&](const std::string& name, const std::string& text,
                             LONG value) { Assign(record, kFilterTreeFields, name, text, value); },
                         true);
    if (!read) {
        record.lAspInstId = 0;
    }
    return read;
}

// Exactly five entries, whatever their names.
BOOL CTwConnection::ReadAllAspRecord(AllAspRecord& record) {
    std::string name;
    std::string text;
    LONG value = 0;
    for (std::size_t i = 0; i < kAllAspFields.size(); ++i) {
        if (!NextResultEntry(name, text, value)) {
            return FALSE;
        }
        Assign(record, kAllAspFields, name, text, value);
    }
    return TRUE;
}

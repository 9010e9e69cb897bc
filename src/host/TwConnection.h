// TwConnection.h - the session's connection to the host through Tarnway, with the
// request and result machinery and every question the library asks the host.
//
// A connection holds one request list and one result list, so its queries run one
// at a time. A query builds a fresh request (and most a fresh result), sends it,
// and reads the answer: flat entries by name, or record lists walked entry by
// entry. A refused request passes the host's error texts on to the error target
// when one is set. Lack of memory raises CMemoryException; a query that an
// exception passes through frees both lists first. A query's result list lives as
// long as the query: NewResult hands back its owner.
#pragma once

#include "platform/Exceptions.h"
#include "platform/WinTypes.h"
#include "tw.h"

#include <functional>
#include <string>
#include <vector>

// The size of the buffers the host's text values are read into.
inline constexpr int kTwTextSize = 256;

class CTwConnection {
public:
    CTwConnection() = default;
    virtual ~CTwConnection();
    CTwConnection(const CTwConnection&) = delete;
    CTwConnection& operator=(const CTwConnection&) = delete;

    BOOL Connect(const char* connect, const char* project, const char* user, const char* password,
                 const char* aspSysAbbrev, const char* aspSysName);
    void Disconnect();

    // Records of the record lists. A reader assigns the fields it finds by name and
    // leaves the others as they were, so a field missing from a record keeps the
    // value of the record before.
    struct BPRecord {
        LONG lAspInstId = 0;
        std::string strBPAspDesc, strBPAspName, strBPAspNameCode;
        std::string strAspPrefix, strAspRelRefDes, strAspInstDesc;
    };
    struct AbsRefDesRecord {
        LONG lAspInstId = 0;
        std::string strAbsRefDes, strDesType, strPrefix, strRelRefDes, strAspInstDescr;
    };
    struct FilterTreeRecord {
        LONG lAspInstId = 0;
        std::string strArdRefDes;
    };
    struct AllAspRecord {
        LONG lAspTypeId = 0, lAspTypeExt = 0, lSelectId = 0, lEOId = 0, lSrcAspType = 0;
    };

    // The result list of one query: freed when the query ends, however it ends.
    class [[nodiscard]] ResultList {
    public:
        explicit ResultList(CTwConnection& connection) : m_connection(connection) {}
        ~ResultList() { m_connection.FreeResult(); }
        ResultList(const ResultList&) = delete;
        ResultList& operator=(const ResultList&) = delete;

    private:
        CTwConnection& m_connection;
    };

    // Request and result helpers ------------------------------------------------
    void NewRequest();
    ResultList NewResult();
    void FreeRequest();
    void AddString(const char* name, const char* text);
    void AddLong(const char* name, LONG value);
    BOOL FindResultString(const char* name, std::string& text);
    BOOL FindResultLong(const char* name, LONG& value);
    BOOL StartResult();
    BOOL ResultAtEnd() const;
    // The next result entry: its name, its text (a long in decimal) and its long
    // (-1 for a string). FALSE at the end or when the entry cannot be read.
    BOOL NextResultEntry(std::string& name, std::string& text, LONG& value);
    void ForwardErrors();

    BOOL ReadBPRecord(BPRecord& record);
    BOOL ReadAbsRefDesRecord(AbsRefDesRecord& record);
    BOOL ReadFilterTreeRecord(FilterTreeRecord& record);
    BOOL ReadAllAspRecord(AllAspRecord& record);

    // Queries ----------------------------------------------------------------------
    BOOL GetEOCustomerIdentity(LONG aspInstId, const std::string& prefix,
                               const std::string& relRefDes, std::string& name,
                               std::string& description);
    BOOL GetAspectInstanceData(const LONG* aspInstId, std::string& prefix, std::string& relRefDes,
                               std::string& description);
    // out1 "=", out2 "++", out3 "+", out4 "#" or "=="; prefix and relRefDes are not
    // sent.
    BOOL GetEOAbsRefDes(LONG aspInstId, const std::string& rule, const std::string& prefix,
                        const std::string& relRefDes, std::string& out1, std::string& out2,
                        std::string& out3, std::string& out4);
    // The aspects of a type below a designation, in the host's order (aspInstId is
    // the caller's aspect and is not sent).
    BOOL GetEOFilterTree(LONG aspInstId, LONG aspTypeId, const std::string& start,
                         std::vector<LONG>& ids, std::vector<std::string>& designations);
    BOOL GetEOReference(const std::string& path, LONG aspInstId, LONG& refAspInstId,
                        std::string& attName);
    BOOL GetEOAttribute(LONG aspInstId, const std::string& attName, std::string& value);
    BOOL SearchDBETypeId(LONG& aspTypeId);
    BOOL SearchCirTypeId(LONG& aspTypeId);
    BOOL SearchCirDBSTypeId(const std::string& kind, LONG& aspTypeId); // "CIR" or "DBS"
    BOOL SearchBPDescrId(LONG& descrId);
    BOOL SearchEOId(const std::string& name, LONG descrId, LONG& eoId);
    BOOL EOSearchCirDBSId(LONG siblingId, const std::string& kind, LONG aspTypeId,
                          std::vector<LONG>& ids);
    BOOL CreateAspProjTMX(LONG aspTypeId, LONG eoId, LONG& aspInstId);
    BOOL UnregisterAspect(LONG aspInstId);
    BOOL UpdateAspectStatus(LONG aspInstId, const std::string& status);

    TwHandle m_hTw = nullptr;             // 0 when not connected
    TwHostErrorHandle m_hErrorTarget = 0; // where refused requests pass the host's texts
    TwParamList m_hRequest = nullptr;
    TwParamList m_hResult = nullptr;
    int m_nResultIndex = 0;
    int m_nResultCount = 0;

private:
    // What a refused request does with the host's pending texts before the error
    // target gets what is left.
    enum class PendingTexts { forward, show, discard };

    // Runs a query; an exception frees both lists on its way out.
    BOOL RunQuery(const std::function<BOOL()>& query);
    // TwRequestData with the request list into the result list. Refused: the
    // pending texts are dealt with, both lists freed, FALSE. Else the request list
    // is freed.
    BOOL SendRequest(const char* requestName, PendingTexts pending = PendingTexts::forward);
    void ShowPendingTexts();
    void DiscardPendingTexts();
    // Reads a record's entries up to its closing "LIST" entry, handing every other
    // entry to `take`; FALSE when an entry cannot be read first. With
    // `bNeedsEntries`, a record that begins unnamed or with "LIST" is no record.
    using ResultEntrySink =
        std::function<void(const std::string& name, const std::string& text, LONG value)>;
    BOOL ReadUntilListEnd(const ResultEntrySink& take, bool bNeedsEntries = false);
    // Reads the leading entry of a record list and drops it.
    BOOL SkipLeadingEntry();
    BOOL SearchTypeId(const char* presString, LONG& aspTypeId);
    void FreeResult();
};

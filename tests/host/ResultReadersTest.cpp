// Walking result lists by hand-built answers: entry conversion, the four record
// readers, and lists the host got wrong.
#include "host/TwConnection.h"

#include <gtest/gtest.h>

namespace {

// Gives the readers of CTwConnection result lists that the tests build by hand, so wrong answers
// can be tried without a connection to a host. A test adds entries to the list, calls StartResult
// to go to its beginning, and then reads entries or whole records forward. m_result is declared
// after m_conn because its initialiser calls m_conn, and it is therefore also destroyed first.
class ResultReaders : public ::testing::Test {
protected:
    // Both overloads write to the list that m_hResult names at the time of the call, so after
    // another NewResult() the entries go into the new list.
    void Add(const char* name, const char* text) { TwAddStringParam(m_conn.m_hResult, name, text); }
    void Add(const char* name, TwLong value) { TwAddLongParam(m_conn.m_hResult, name, value); }

    CTwConnection m_conn;
    CTwConnection::ResultList m_result = m_conn.NewResult();
};

TEST_F(ResultReaders, EntriesGiveNameTextAndLong) {
    Add("ASPINSTID", 42);
    Add("NAME", "Pump");
    ASSERT_TRUE(m_conn.StartResult());
    std::string name, text;
    LONG value = 0;
    ASSERT_TRUE(m_conn.NextResultEntry(name, text, value));
    // A long entry also gives its decimal text. A text entry that is no number gives -1 as its
    // long, as "Pump" does below.
    EXPECT_EQ(name + "|" + text + "|" + std::to_string(value), "ASPINSTID|42|42");
    ASSERT_TRUE(m_conn.NextResultEntry(name, text, value));
    EXPECT_EQ(name + "|" + text + "|" + std::to_string(value), "NAME|Pump|-1");
    EXPECT_TRUE(m_conn.ResultAtEnd());
    EXPECT_FALSE(m_conn.NextResultEntry(name, text, value));
    // The failed read past the end does not move the index: it stays at 2, the number of entries.
    EXPECT_EQ(m_conn.m_nResultIndex, 2);
}

TEST_F(ResultReaders, FieldsKeepTheirValueAcrossRecordsAndSwapTypes) {
    // The first record runs up to the first LIST entry; the second names only BPASPNAME. Both are
    // read into the same object, so what the second does not name keeps its old value.
    Add("BPASPDESC", "Customer ID");
    Add("BPASPNAME", "K1");
    Add("ASPINSTID", "not a number");
    Add("OTHER", "skipped");
    Add("LIST", "}");
    Add("BPASPNAME", 77);
    Add("LIST", "}");
    ASSERT_TRUE(m_conn.StartResult());
    CTwConnection::BPRecord record;
    ASSERT_TRUE(m_conn.ReadBPRecord(record));
    EXPECT_EQ(record.lAspInstId, -1);
    ASSERT_TRUE(m_conn.ReadBPRecord(record));
    EXPECT_EQ(record.strBPAspName, "77") << "a long read as text is its decimal form";
    EXPECT_EQ(record.strBPAspDesc, "Customer ID") << "kept from the record before";
    EXPECT_TRUE(m_conn.ResultAtEnd());
}

TEST_F(ResultReaders, ARecordNotClosedByListFails) {
    Add("ABSREFDES", "=A");
    Add("DESTYPE", "=");
    ASSERT_TRUE(m_conn.StartResult());
    CTwConnection::AbsRefDesRecord designation;
    EXPECT_FALSE(m_conn.ReadAbsRefDesRecord(designation));
    // StartResult goes back to the beginning, so all three readers meet the same two entries
    // without a closing LIST.
    ASSERT_TRUE(m_conn.StartResult());
    CTwConnection::BPRecord property;
    EXPECT_FALSE(m_conn.ReadBPRecord(property));
    ASSERT_TRUE(m_conn.StartResult());
    CTwConnection::FilterTreeRecord tree;
    // A value other than 0 shows that the reader resets the id even when it fails.
    tree.lAspInstId = 5;
    EXPECT_FALSE(m_conn.ReadFilterTreeRecord(tree));
    EXPECT_EQ(tree.lAspInstId, 0);
}

TEST_F(ResultReaders, FilterTreeRecordMustNotBeginWithListOrNoName) {
    for (const char* first : {"LIST", ""}) {
        // A new list for each pass, since the entries of the pass before would otherwise stand in
        // front.
        const CTwConnection::ResultList result = m_conn.NewResult();
        // Only this first entry is wrong; a valid id and the closing LIST follow it, and the
        // record is refused all the same.
        Add(first, "x");
        Add("ASPINSTID", 3);
        Add("LIST", "}");
        ASSERT_TRUE(m_conn.StartResult());
        CTwConnection::FilterTreeRecord record;
        record.lAspInstId = 9;
        EXPECT_FALSE(m_conn.ReadFilterTreeRecord(record)) << "'" << first << "'";
        EXPECT_EQ(record.lAspInstId, 0);
    }
}

TEST_F(ResultReaders, SiblingRecordsAreFiveEntriesWhateverTheirNames) {
    const char* names[] = {"ASPTYPEID",    "ASP_TYPE_EXT", "SELECT ID", "EOID",
                           "SRC_ASP_TYPE", "ASPTYPEID",    "OTHER"};
    // The values run from 10 to 16, so a value tells its position: the third entry gives 12, the
    // fifth 14, and the second record begins at 15.
    for (TwLong i = 0; i < 7; ++i) {
        Add(names[i], i + 10);
    }
    ASSERT_TRUE(m_conn.StartResult());
    CTwConnection::AllAspRecord record;
    ASSERT_TRUE(m_conn.ReadAllAspRecord(record));
    EXPECT_EQ(record.lSelectId, 12);
    EXPECT_EQ(record.lSrcAspType, 14);
    EXPECT_FALSE(m_conn.ReadAllAspRecord(record)) << "only two entries left";
    // The failed read has already stored its first entry, so after a failure the record is partly
    // overwritten.
    EXPECT_EQ(record.lAspTypeId, 15);
}

TEST_F(ResultReaders, HelpersRaiseOutOfMemoryWithoutARequestList) {
    // Without a request list the helpers have nowhere to add to, and they throw instead of
    // dropping the parameter.
    m_conn.FreeRequest();
    EXPECT_THROW(m_conn.AddString("NAME", "x"), CMemoryException);
    EXPECT_THROW(m_conn.AddLong("NAME", 1), CMemoryException);
    // No NewResult() was called on this object, so there is no list to start on and the count is
    // 0.
    CTwConnection withoutResult;
    EXPECT_FALSE(withoutResult.StartResult());
    EXPECT_EQ(withoutResult.m_nResultCount, 0);
}

} // namespace

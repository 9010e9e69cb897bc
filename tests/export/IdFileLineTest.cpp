// The ID file's line splitter and the CSV quoting, case by case.
#include "export/IdFileLine.h"
#include "export/CsvLine.h"

#include <gtest/gtest.h>

namespace {

// The five values are expected for refused lines too, since the parser fills them in even when it
// returns FALSE; the export's "Too many attributes" message names the description.
struct LineCase {
    const char* line;
    BOOL accepted;
    const char* eoName;
    const char* category;
    const char* description;
    LONG number;
    LONG aspInstId;
};

TEST(ParseIdFileLine, SplitsTidiesAndCounts) {
    // Spaces around fields go, but a comma inside quotes stays. Numbers stop at the first other
    // character, so "12abc" is 12 and "x12" is 0, and too large ones end at the limits of LONG. An
    // empty sixth field is accepted; a filled sixth or an empty seventh is not.
    const LineCase cases[] = {
        {"", TRUE, "", "", "", 0, 0},
        {"EOName,EONameCategory,AspectDescription,Number,AspInstId", TRUE, "EOName",
         "EONameCategory", "AspectDescription", 0, 0},
        {"Pump 1,Main,\"Pump, left\",3,4711", TRUE, "Pump 1", "Main", "Pump, left", 3, 4711},
        {"A,B,\"say \"\"hi\"\"\",1,2", TRUE, "A", "B", "say \"hi\"", 1, 2},
        {"  A  , B ,C,  42  , -7", TRUE, "A", "B", "C", 42, -7},
        {"A,B,C,1,2,", TRUE, "A", "B", "C", 1, 2},
        {"A,B,C,1,2,X", FALSE, "A", "B", "C", 1, 2},
        {"A,B,C,x12,12abc", TRUE, "A", "B", "C", 0, 12},
        {"A,B,C,99999999999,-99999999999", TRUE, "A", "B", "C", 2147483647, -2147483647 - 1},
        {"A,B", TRUE, "A", "B", "", 0, 0},
        {"\"unclosed, quote,1,2", TRUE, "unclosed, quote,1,2", "", "", 0, 0},
        {",,,,", TRUE, "", "", "", 0, 0},
        {",,,,,", TRUE, "", "", "", 0, 0},
        {",,,,,,", FALSE, "", "", "", 0, 0},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.line);
        // The outputs start with leftovers so that a field missing from the line, as in "A,B",
        // must be reset to empty or 0.
        std::string eoName = "old";
        std::string category = "old";
        std::string description = "old";
        LONG number = 9;
        LONG aspInstId = 9;
        EXPECT_EQ(ParseIdFileLine(c.line, eoName, category, description, number, aspInstId),
                  c.accepted);
        EXPECT_EQ(eoName, c.eoName);
        EXPECT_EQ(category, c.category);
        EXPECT_EQ(description, c.description);
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(aspInstId, c.aspInstId);
    }
}

TEST(ParseIdFileLine, TakesVeryLongLines) {
    // A name of 100000 characters must come through whole, and the fields after it must still be
    // found.
    const std::string longName(100000, 'n');
    std::string eoName, category, description;
    LONG number = 0;
    LONG aspInstId = 0;
    EXPECT_TRUE(
        ParseIdFileLine(longName + ",c,d,1,5", eoName, category, description, number, aspInstId));
    EXPECT_EQ(eoName, longName);
    EXPECT_EQ(aspInstId, 5);
}

TEST(QuoteCsvField, QuotesOnlyWhatNeedsIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "plain"},   {"", ""}, {"a,b", "\"a,b\""}, {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"3,12", "\"3,12\""},
    };
    for (const auto& [value, quoted] : cases) {
        SCOPED_TRACE(value);
        std::string field = value;
        // The function both returns the quoted text and changes its argument, so each is checked.
        EXPECT_EQ(QuoteCsvField(field), quoted);
        EXPECT_EQ(field, quoted);
    }
}

TEST(CsvHeaderLine, NamesTheHostsImportColumnsInOrder) {
    const std::string header = CsvHeaderLine();
    // rfind from position 0 can match only at the very start, which makes this a prefix check.
    EXPECT_EQ(header.rfind("EOName,EONameCategory,EOType,AspectSystem,AspectType,Category,"
                           "AspectDescription,Data1,Data2,Data3,Data4,Data5,Name,NetNode,NodeType,"
                           "BusStation,RNetRNode,Position,QDLVersion,Comment,Option1,",
                           0),
              0U);
    EXPECT_NE(header.find(",Option15,NodeName,PCProgItem,InstanceName"), std::string::npos);
    // 37 commas separate 38 columns, the number an exported line must have as well.
    EXPECT_EQ(std::count(header.begin(), header.end(), ','), 37);
}

} // namespace

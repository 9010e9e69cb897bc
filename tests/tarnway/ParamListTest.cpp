// Parameter lists: order, look-up by name and index, cutting to the caller's
// buffer, and the walk of TwGetParam.
#include "support/ParamListHandle.h"
#include "tw.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The tests below rely on exactly these four entries: NAME occurs twice with different texts, one
// entry is a number, and the last has both an empty name and an empty text. The checks are EXPECT
// and not ASSERT because an ASSERT returns without a value, which a function that returns a list
// cannot do.
ParamListHandle MakeList() {
    ParamListHandle list(TwCreateParamList());
    EXPECT_TRUE(list);
    EXPECT_TRUE(TwAddStringParam(list.get(), "NAME", "Pump"));
    EXPECT_TRUE(TwAddLongParam(list.get(), "ASPINSTID", 42));
    EXPECT_TRUE(TwAddStringParam(list.get(), "NAME", "second"));
    EXPECT_TRUE(TwAddStringParam(list.get(), "", ""));
    return list;
}

TEST(ParamList, EntriesKeepTheirOrderWithNameTypeAndValue) {
    const ParamListHandle list = MakeList();
    TwLong count = 0;
    ASSERT_TRUE(TwGetParamCount(list.get(), &count));
    ASSERT_EQ(count, 4);

    struct Row {
        const char* name;
        TwLong type;
        const char* text;
        TwLong number;
    };
    const Row rows[] = {{"NAME", TW_TYPE_STRING, "Pump", 0},
                        {"ASPINSTID", TW_TYPE_LONG, nullptr, 42},
                        {"NAME", TW_TYPE_STRING, "second", 0},
                        {"", TW_TYPE_STRING, "", 0}};
    for (int i = 0; i < 4; ++i) {
        const Row& row = rows[i];
        char name[32];
        char text[256];
        TwLong type = 0;
        TwLong number = 0;
        ASSERT_TRUE(TwGetParamName(list.get(), i, name, 32)) << i;
        EXPECT_STREQ(name, row.name);
        ASSERT_TRUE(TwGetParamType(list.get(), i, &type));
        EXPECT_EQ(type, row.type);
        // Each entry is read with the getter of its own type and then with the other one, which
        // must fail: the text "Pump" gives no number and the number 42 gives no text.
        if (row.type == TW_TYPE_STRING) {
            ASSERT_TRUE(TwGetStringParam(list.get(), i, text, 256));
            EXPECT_STREQ(text, row.text);
            EXPECT_FALSE(TwGetLongParam(list.get(), i, &number)) << "type is not converted";
        } else {
            ASSERT_TRUE(TwGetLongParam(list.get(), i, &number));
            EXPECT_EQ(number, row.number);
            EXPECT_FALSE(TwGetStringParam(list.get(), i, text, 256));
        }
    }
    char name[32];
    TwLong type = 0;
    // With four entries the valid indexes are 0 to 3, so 4 is the first one past the end and -1
    // lies just before the start.
    EXPECT_FALSE(TwGetParamName(list.get(), 4, name, 32));
    EXPECT_FALSE(TwGetParamName(list.get(), -1, name, 32));
    EXPECT_FALSE(TwGetParamType(list.get(), 4, &type));
}

TEST(ParamList, FindTakesTheFirstEntryOfTheNameAndChecksItsType) {
    const ParamListHandle list = MakeList();
    char text[256];
    TwLong number = 0;
    ASSERT_TRUE(TwFindStringParam(list.get(), "NAME", text, 256));
    EXPECT_STREQ(text, "Pump");
    ASSERT_TRUE(TwFindLongParam(list.get(), "ASPINSTID", &number));
    EXPECT_EQ(number, 42);
    // The name exists here but its first entry is a text, so a look-up for a number fails just as
    // it does for a missing name.
    EXPECT_FALSE(TwFindLongParam(list.get(), "NAME", &number));
    EXPECT_FALSE(TwFindStringParam(list.get(), "ASPINSTID", text, 256));
    EXPECT_FALSE(TwFindStringParam(list.get(), "name", text, 256)) << "names are exact";
    EXPECT_FALSE(TwFindLongParam(list.get(), "MISSING", &number));
}

TEST(ParamList, ValuesAreCutToTheBuffer) {
    ParamListHandle list(TwCreateParamList());
    const std::string longText(300, 'x');
    const std::string longName(40, 'N');
    ASSERT_TRUE(TwAddStringParam(list.get(), longName.c_str(), longText.c_str()));

    // The size counts the terminating zero, so a buffer of 256 holds 255 characters and a buffer
    // of 1 holds the empty string. A cut value still counts as success.
    struct Row {
        int size;
        std::size_t expected;
    };
    for (const Row row : {Row{256, 255}, Row{255, 254}, Row{1, 0}}) {
        // The array is at least as large as every size in the rows, so the size passed to the call
        // decides where the text is cut, not the array.
        char buffer[300];
        ASSERT_TRUE(TwFindStringParam(list.get(), longName.c_str(), buffer, row.size));
        EXPECT_EQ(std::string(buffer), longText.substr(0, row.expected)) << row.size;
        ASSERT_TRUE(TwGetStringParam(list.get(), 0, buffer, row.size));
        EXPECT_EQ(std::string(buffer).size(), row.expected);
    }
    char name[32];
    ASSERT_TRUE(TwGetParamName(list.get(), 0, name, 32));
    EXPECT_EQ(std::string(name), longName.substr(0, 31));
    // With size 0 there is no room even for the terminating zero, so the call fails instead of
    // cutting.
    char none[1];
    EXPECT_FALSE(TwFindStringParam(list.get(), longName.c_str(), none, 0));
    EXPECT_FALSE(TwFindStringParam(list.get(), longName.c_str(), nullptr, 10));
}

TEST(ParamList, GetParamWalksEveryEntryAndStartsOverAfterTheEnd) {
    const ParamListHandle list = MakeList();
    char name[256];
    char text[256];
    TwLong number = -7;
    TwLong type = 0;
    // The caller passes no position, so the walk has to be remembered behind the list handle. All
    // calls share the same buffers, which is how the test notices a value left over from the entry
    // before.
    auto next = [&](int first) {
        return TwGetParam(list.get(), first, name, 256, &number, &type, text, 256);
    };
    // A fresh list can be walked with TW_GET_NEXT straight away; TW_GET_FIRST is not needed to
    // begin.
    ASSERT_TRUE(next(TW_GET_NEXT));
    EXPECT_STREQ(name, "NAME");
    EXPECT_STREQ(text, "Pump");
    ASSERT_TRUE(next(TW_GET_NEXT));
    EXPECT_STREQ(name, "ASPINSTID");
    EXPECT_EQ(type, TW_TYPE_LONG);
    EXPECT_EQ(number, 42);
    // The entry is a number, so the text buffer has to be emptied; otherwise "Pump" from the first
    // entry would still stand in it.
    EXPECT_STREQ(text, "");
    ASSERT_TRUE(next(TW_GET_FIRST)) << "restarts at the first entry";
    EXPECT_STREQ(text, "Pump");
    // The restart returned entry 0, so these three calls return entries 1, 2 and 3. The last of
    // them has the empty name, which must not be taken for the end of the list.
    ASSERT_TRUE(next(TW_GET_NEXT));
    ASSERT_TRUE(next(TW_GET_NEXT));
    ASSERT_TRUE(next(TW_GET_NEXT));
    EXPECT_STREQ(name, "");
    EXPECT_FALSE(next(TW_GET_NEXT)) << "none left";
    ASSERT_TRUE(next(TW_GET_NEXT)) << "an ended walk starts again";
    EXPECT_STREQ(text, "Pump");
}

TEST(ParamList, NullArgumentsAreRefused) {
    ParamListHandle list(TwCreateParamList());
    TwLong number = 0;
    EXPECT_FALSE(TwAddStringParam(nullptr, "A", "b"));
    EXPECT_FALSE(TwAddStringParam(list.get(), nullptr, "b"));
    EXPECT_FALSE(TwAddStringParam(list.get(), "A", nullptr));
    EXPECT_FALSE(TwAddLongParam(nullptr, "A", 1));
    EXPECT_FALSE(TwGetParamCount(nullptr, &number));
    EXPECT_FALSE(TwFindLongParam(list.get(), "A", nullptr));
    // Freeing a null list has to be harmless; there is no result to check, only that the call
    // returns.
    TwFreeParamList(nullptr);
}

} // namespace

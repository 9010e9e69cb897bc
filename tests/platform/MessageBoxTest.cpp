// Message boxes: buttons, the script provider and the transcript.
#include "platform/MessageBox.h"

#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(MessageBoxButtons, DefaultButtonFollowsTheTypeBits) {
    struct Case {
        UINT type;
        int expected;
    };
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_RETRYCANCEL, IDRETRY},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
        {MB_YESNO | MB_DEFBUTTON3, IDYES}, // no third button: the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(platform::DefaultButton(c.type), c.expected) << std::hex;
    }
    EXPECT_EQ(platform::ButtonId("yes"), IDYES);
    EXPECT_EQ(platform::ButtonId("Maybe"), 0);
}

TEST(ScriptProvider, AnswersInOrderThenWithTheDefault) {
    auto script = platform::MakeScriptProvider(" No, cancel ,OK,Yes");
    const platform::MessageBoxRequest yesNo{"t", "x", MB_YESNO};
    const platform::MessageBoxRequest okCancel{"t", "x", MB_OKCANCEL | MB_DEFBUTTON2};
    EXPECT_EQ(script->Answer(yesNo), IDNO);
    EXPECT_EQ(script->Answer(okCancel), IDCANCEL);
    EXPECT_EQ(script->Answer(yesNo), IDYES); // "OK" is no button of a Yes/No box
    EXPECT_EQ(script->Answer(yesNo), IDYES);
    EXPECT_EQ(script->Answer(okCancel), IDCANCEL); // answers ran out
}

TEST(ScriptProvider, BoxesWithoutAChoiceTakeNoAnswer) {
    auto script = platform::MakeScriptProvider("No");
    EXPECT_EQ(script->Answer({"t", "report", MB_OK | MB_ICONINFORMATION}), IDOK);
    EXPECT_EQ(script->Answer({"t", "question", MB_YESNO}), IDNO);
}

TEST(ScriptProvider, TellsWhenNobodyAnsweredAQuestion) {
    auto script = platform::MakeScriptProvider("Yes");
    const platform::MessageBoxRequest yesNo{"t", "x", MB_YESNO};
    EXPECT_EQ(script->Answer(yesNo), IDYES);
    EXPECT_FALSE(script->LastBoxUnanswered());
    EXPECT_EQ(script->Answer({"t", "report", MB_OK}), IDOK);
    EXPECT_FALSE(script->LastBoxUnanswered()) << "a box without a choice asks nothing";
    EXPECT_EQ(script->Answer(yesNo), IDYES); // the default button, for want of an answer
    EXPECT_TRUE(script->LastBoxUnanswered());
}

TEST(Transcript, RecordsEveryBoxAsOneJsonLineInUtf8) {
    TemporaryFolder folder;
    ScopedEnvironment environment;
    environment.Set("EOVRN_UI_TRANSCRIPT", folder / "boxes.jsonl");
    auto previous = platform::SetMessageBoxProvider(platform::MakeScriptProvider("No"));

    EXPECT_EQ(MessageBoxA(nullptr, "project\xB4s map", "Orvani - LPS", 0x24), IDNO);
    EXPECT_EQ(MessageBoxA(nullptr, "done", "Varnel", MB_ICONEXCLAMATION), IDOK);
    platform::ReportHelpRequest("c:\\eovrn\\eovrnasi.hlp", 140);
    platform::SetMessageBoxProvider(std::move(previous));

    std::ifstream in(folder / "boxes.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (nlohmann::json{{"title", "Orvani - LPS"},
                                        {"text", "project\u00B4s map"},
                                        {"type", 0x24},
                                        {"answer", "No"}}));
    EXPECT_EQ(lines[1]["answer"], "OK");
    EXPECT_EQ(lines[2], (nlohmann::json{{"help", "c:\\eovrn\\eovrnasi.hlp"}, {"context", 140}}));
}

} // namespace

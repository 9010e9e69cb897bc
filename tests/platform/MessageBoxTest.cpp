// Message boxes: buttons, the script provider and the transcript.
#include "platform/MessageBox.h"

#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

// Message boxes are answered without a window: a button is worked out from the type bits, or a
// provider answers from a script, with a fixed Yes or from the console. After an answer, the
// provider's LastBoxUnanswered tells whether a question got its button without anyone choosing it
// for that box. The last test installs a script provider for MessageBoxA and reads back the
// transcript, which the boxes and a help request share.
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
    // Button words are matched without regard to case, and a word that names no button gives 0.
    EXPECT_EQ(platform::ButtonId("yes"), IDYES);
    EXPECT_EQ(platform::ButtonId("Maybe"), 0);
}

// The answer nobody chose: the button that changes nothing, whatever the default.
TEST(MessageBoxButtons, TheSafeButtonChangesNothing) {
    struct Case {
        UINT type;
        int expected;
    };
    // The default bits play no part here: Yes/No gives No with or without MB_DEFBUTTON2. Cancel is
    // taken where the box has one, and Abort where it has not but offers Abort.
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDNO},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL, IDCANCEL},
        {MB_RETRYCANCEL, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDABORT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(platform::SafeButton(c.type), c.expected);
    }
}

TEST(ScriptProvider, AnswersInOrderThenWithTheSafeButton) {
    // Blanks around a word and its case do not matter, so " No" and "cancel" both count as
    // answers.
    auto script = platform::MakeScriptProvider(" No, cancel ,OK,Yes");
    const platform::MessageBoxRequest yesNo{"t", "x", MB_YESNO};
    const platform::MessageBoxRequest okCancel{"t", "x", MB_OKCANCEL};
    EXPECT_EQ(script->Answer(yesNo), IDNO);
    EXPECT_EQ(script->Answer(okCancel), IDCANCEL);
    // The refused word is used up all the same: the next box gets "Yes", not "OK" again.
    EXPECT_EQ(script->Answer(yesNo), IDNO); // "OK" is no button of a Yes/No box
    EXPECT_TRUE(script->LastBoxUnanswered());
    EXPECT_EQ(script->Answer(yesNo), IDYES);
    EXPECT_FALSE(script->LastBoxUnanswered());
    EXPECT_EQ(script->Answer(okCancel), IDCANCEL); // answers ran out, though OK is the default
}

TEST(ScriptProvider, BoxesWithoutAChoiceTakeNoAnswer) {
    auto script = platform::MakeScriptProvider("No");
    // Had this box used up the "No", the question after it would still get No from SafeButton's
    // rule, so the result alone does not tell the two apart.
    EXPECT_EQ(script->Answer({"t", "report", MB_OK | MB_ICONINFORMATION}), IDOK);
    EXPECT_EQ(script->Answer({"t", "question", MB_YESNO}), IDNO);
}

TEST(ScriptProvider, TellsWhenNobodyAnsweredAQuestion) {
    auto script = platform::MakeScriptProvider("Yes,Nein");
    const platform::MessageBoxRequest yesNo{"t", "x", MB_YESNO};
    EXPECT_EQ(script->Answer(yesNo), IDYES);
    EXPECT_FALSE(script->LastBoxUnanswered());
    EXPECT_EQ(script->Answer({"t", "report", MB_OK}), IDOK);
    EXPECT_FALSE(script->LastBoxUnanswered()) << "a box without a choice asks nothing";
    EXPECT_EQ(script->Answer(yesNo), IDNO) << "a word that is no button answers nothing";
    EXPECT_TRUE(script->LastBoxUnanswered());
    EXPECT_EQ(script->Answer(yesNo), IDNO); // no answer left
    EXPECT_TRUE(script->LastBoxUnanswered());
}

// --yes: a person said Yes to every question beforehand; no question was answered by
// one, so a question asked again and again is still bounded.
TEST(YesProvider, AnswersEveryQuestionWithItsYes) {
    auto yes = platform::MakeYesProvider();
    struct Case {
        UINT type;
        int expected;
        bool unanswered;
    };
    // Yes, OK and Retry are given even where MB_DEFBUTTON2 points at the other button. The flag
    // stays true for these questions, and false for the plain OK box, which asks nothing.
    const Case cases[] = {
        {MB_YESNO | MB_DEFBUTTON2, IDYES, true},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDOK, true},
        {MB_RETRYCANCEL, IDRETRY, true},
        {MB_YESNOCANCEL, IDYES, true},
        {MB_OK, IDOK, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(yes->Answer({"t", "x", c.type}), c.expected);
        EXPECT_EQ(yes->LastBoxUnanswered(), c.unanswered);
    }
}

// The person at the terminal: the prompt names the buttons and the one Enter gives; a
// word that is no button asks again; the end of input gives the safe button.
TEST(ConsoleProvider, EnterGivesTheDefaultAndTheEndOfInputTheSafeButton) {
    struct Case {
        const char* typed;
        UINT type;
        int expected;
        bool unanswered;
    };
    // In "nein\nn\n" the first word is refused and the second prompt takes "n" as No. "maybe" is
    // refused too, but then the input ends, so the box gives Cancel and counts as unanswered.
    const Case cases[] = {
        {"\n", MB_YESNO, IDYES, false},       {"\n", MB_YESNO | MB_DEFBUTTON2, IDNO, false},
        {"nein\nn\n", MB_YESNO, IDNO, false}, {" YES \n", MB_YESNO | MB_DEFBUTTON2, IDYES, false},
        {"", MB_YESNO, IDNO, true},           {"maybe", MB_OKCANCEL, IDCANCEL, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::istringstream typed(c.typed);
        std::ostringstream shown;
        // Swapping the buffer also clears the stream's state, so an end of input met in one row
        // does not carry over to the next.
        auto* in = std::cin.rdbuf(typed.rdbuf());
        auto* out = std::cout.rdbuf(shown.rdbuf());
        auto console = platform::MakeConsoleProvider();
        const int answer = console->Answer({"Orvani - LPS", "Delete PX?", c.type});
        const bool unanswered = console->LastBoxUnanswered();
        // The old buffers must be back before this pass ends, as the string streams die with it
        // and std::cin and std::cout would be left pointing at them.
        std::cin.rdbuf(in);
        std::cout.rdbuf(out);
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(unanswered, c.unanswered);
        EXPECT_NE(shown.str().find("[Orvani - LPS] Delete PX?"), std::string::npos);
        EXPECT_NE(shown.str().find((c.type & MB_TYPEMASK) == MB_OKCANCEL ? "OK/Cancel (Enter: OK)? "
                                                                         : "Yes/No (Enter: "),
                  std::string::npos)
            << shown.str();
    }
}

TEST(Transcript, RecordsEveryBoxAsOneJsonLineInUtf8) {
    TemporaryFolder folder;
    ScopedEnvironment environment;
    // Set before the first box, so that the boxes below are recorded in the scratch folder.
    environment.Set("EOVRN_UI_TRANSCRIPT", folder / "boxes.jsonl");
    auto previous = platform::SetMessageBoxProvider(platform::MakeScriptProvider("No"));

    // 0x24 is MB_YESNO with MB_ICONQUESTION. The single byte B4 in the text must come out as
    // U+00B4 in the transcript.
    EXPECT_EQ(MessageBoxA(nullptr, "project\xB4s map", "Orvani - LPS", 0x24), IDNO);
    EXPECT_EQ(MessageBoxA(nullptr, "done", "Varnel", MB_ICONEXCLAMATION), IDOK);
    platform::ReportHelpRequest("c:\\eovrn\\eovrnasi.hlp", 140);
    // The provider is shared by the whole process, so the former one is put back before the
    // checks, where a failed ASSERT would leave the test early.
    platform::SetMessageBoxProvider(std::move(previous));

    std::ifstream in(folder / "boxes.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) {
        // A record spread over two lines would make the parser throw here.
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

// The host's error reports: texts in order, the TwErrorSet form, closed handles.
#include "tarnway/HostReport.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

TEST(HostReport, KeepsTextsInOrderAndFormatsErrors) {
    // Two reports are open at once, so the test also shows that a text reaches only the report
    // whose handle it names.
    const TwHostErrorHandle report = tarnway::OpenReport();
    const TwHostErrorHandle other = tarnway::OpenReport();
    ASSERT_NE(report, 0u);
    ASSERT_NE(report, other);
    TwErrorTextSet(report, "first");
    // Code, number and text come back joined as "EOVRN 1: Fatal error!...", in one entry that
    // keeps its line break and tab.
    TwErrorSet(report, "EOVRN", 1, "Fatal error!\n\tCannot read out parameter list.");
    TwErrorTextSet(other, "elsewhere");
    EXPECT_EQ(tarnway::TakeReport(report),
              (Texts{"first", "EOVRN 1: Fatal error!\n\tCannot read out parameter list."}));
    EXPECT_EQ(tarnway::TakeReport(report), Texts{}) << "taking empties the report";
    EXPECT_EQ(tarnway::TakeReport(other), Texts{"elsewhere"});
    tarnway::CloseReport(report);
    tarnway::CloseReport(other);
}

TEST(HostReport, TextsForHandlesThatAreNotOpenAreDropped) {
    const TwHostErrorHandle report = tarnway::OpenReport();
    tarnway::CloseReport(report);
    TwErrorTextSet(report, "lost");
    TwErrorTextSet(0, "lost");
    // Both strings are null here as well, and the call still has to return normally.
    TwErrorSet(0, nullptr, 2, nullptr);
    EXPECT_EQ(tarnway::TakeReport(report), Texts{});
    // A new report is opened after the close, because a reused number would let late texts for the
    // old report land in the new one.
    const TwHostErrorHandle next = tarnway::OpenReport();
    EXPECT_NE(next, report) << "handles are not reused";
    tarnway::CloseReport(next);
}

} // namespace

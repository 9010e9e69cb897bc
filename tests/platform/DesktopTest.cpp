// The desktop: windows found by their titles, and the one drop target a window takes.
#include "platform/Desktop.h"
#include "platform/DataObject.h"
#include "platform/DropTarget.h"
#include "platform/Exceptions.h"
#include "support/NotingDropTarget.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The search is for a part of the title and minds the case: "P/N2" finds the second window, "p/n2"
// none. Where both titles match, the window opened first is the answer, and the second is found
// only after the first has closed.
TEST(Desktop, WindowsAreFoundByPartOfTheirTitle) {
    const HWND first = platform::OpenTopLevelWindow("Quendal - Node: P/N1");
    const HWND second = platform::OpenTopLevelWindow("Quendal - Node: P/N2");
    EXPECT_EQ(platform::FindTopLevelWindow(" - Node: "), first);
    EXPECT_EQ(platform::FindTopLevelWindow("P/N2"), second);
    EXPECT_EQ(platform::FindTopLevelWindow("p/n2"), nullptr);
    platform::CloseTopLevelWindow(first);
    EXPECT_EQ(platform::FindTopLevelWindow(" - Node: "), second);
    // An open window can be found from outside the test that opened it, so a test closes its own
    // before it ends.
    platform::CloseTopLevelWindow(second);
    EXPECT_EQ(platform::FindTopLevelWindow(" - Node: "), nullptr);
}

TEST(Desktop, AWindowTakesOneDropTargetUntilItIsRevokedOrGone) {
    const HWND window = platform::OpenTopLevelWindow("chart");
    // The first target lives on the heap so that the test can destroy it halfway while the window
    // and the second target live on.
    auto first = std::make_unique<COleDropTarget>();
    COleDropTarget second;
    EXPECT_TRUE(first->Register(window));
    EXPECT_FALSE(first->Register(window)); // already bound
    EXPECT_FALSE(second.Register(window)); // the window has one
    EXPECT_EQ(platform::WindowDropTarget(window), first.get());

    first.reset(); // a target that goes is revoked
    EXPECT_EQ(platform::WindowDropTarget(window), nullptr);
    EXPECT_TRUE(second.Register(window));
    EXPECT_EQ(second.Window(), window);

    platform::CloseTopLevelWindow(window);
    EXPECT_FALSE(second.Register(window)); // still bound, to a window that is gone
    // Closing the window did not unbind the target. Revoke must work without the window, or the
    // refusal below would have the same cause as the one above.
    second.Revoke();
    EXPECT_EQ(second.Window(), nullptr);
    EXPECT_FALSE(second.Register(window)); // a closed window takes none
}

// Where the test's windows lie. Windows finds windows only on its screen, which starts
// at 0,0 on the test machines; the desktop of other systems has no edge.
#ifdef _WIN32
constexpr LONG kLeft = 100;
#else
// With 0 the lower window starts at x -50, so negative coordinates are tested here. With 100 it
// starts at 50, and the leftmost point tried is 49, which is still on the screen.
constexpr LONG kLeft = 0;
#endif

TEST(Desktop, TheTopmostWindowUnderAPointAnswersWhatIsSentToIt) {
    const HWND below = platform::OpenTopLevelWindow(
        "below", {"Below", [](UINT message, std::uintptr_t wParam, std::intptr_t lParam) {
                      return static_cast<std::intptr_t>(message + wParam) + lParam;
                  }});
    const HWND above = platform::OpenTopLevelWindow("above", {"Above", {}});
    // The rectangles give left, top, width and height. Relative to kLeft this window covers x -50
    // to 49 and y 10 to 109; the other covers x 40 to 49 and y 20 to 29, entirely within it.
    ASSERT_TRUE(platform::PlaceTopLevelWindow(below, {kLeft - 50, 10, 100, 100}));
    ASSERT_TRUE(platform::PlaceTopLevelWindow(above, {kLeft + 40, 20, 10, 10}));
    EXPECT_EQ(platform::WindowClassName(below), "Below");
    EXPECT_EQ(platform::WindowTitle(above), "above");

    // The right and bottom edges do not belong to a window: -50 + 100 is 50, so x 49 hits and x 50
    // misses. At 40,20 both windows lie under the point and the one opened later wins. At 50,29
    // the point is just past the right edge of both.
    const struct {
        platform::Point point;
        HWND window;
    } rows[] = {{{-50, 10}, below}, {{49, 109}, below}, {{50, 10}, nullptr}, {{-51, 50}, nullptr},
                {{40, 20}, above},  {{49, 29}, above},  {{50, 29}, nullptr}};
    for (const auto& row : rows) {
        const platform::Point point{kLeft + row.point.x, row.point.y};
        SCOPED_TRACE(std::to_string(point.x) + "," + std::to_string(point.y));
        EXPECT_EQ(platform::WindowAtScreenPoint(point), row.window);
    }
    // The client area starts at the window's own corner, with no frame to add: -50 + 5 is -45 and
    // 10 + 6 is 16.
    const platform::Point screen = platform::ClientToScreenPoint(below, {5, 6});
    EXPECT_EQ(screen.x, kLeft - 45);
    EXPECT_EQ(screen.y, 16);
    EXPECT_EQ(platform::SendWindowMessage(below, 0x0805, 2, 3), 0x0805 + 5);
    EXPECT_EQ(platform::SendWindowMessage(above, 0x0805, 0, 0), 0); // no procedure

    platform::CloseTopLevelWindow(above);
    platform::CloseTopLevelWindow(below);
    // A handle whose window has closed may still be passed in. The calls answer 0, an empty title
    // or false and do not throw.
    EXPECT_EQ(platform::SendWindowMessage(below, 0x0805, 2, 3), 0); // gone
    EXPECT_EQ(platform::WindowTitle(below), "");
    EXPECT_FALSE(platform::PlaceTopLevelWindow(below, {}));
}

TEST(Desktop, WhatAWindowProcedureThrowsReachesItsSenderOnly) {
    const HWND window = platform::OpenTopLevelWindow(
        "thrower", {"Thrower", [](UINT message, std::uintptr_t, std::intptr_t) -> std::intptr_t {
                        if (message == platform::kUserMessageBase + 1) {
                            throw std::runtime_error("refused");
                        }
                        return 7;
                    }});
    EXPECT_THROW(platform::SendWindowMessage(window, platform::kUserMessageBase + 1, 0, 0),
                 std::runtime_error);
    // The window must still answer after its procedure has thrown, so the exception may not leave
    // it unusable.
    EXPECT_EQ(platform::SendWindowMessage(window, platform::kUserMessageBase + 2, 0, 0), 7);
    platform::CloseTopLevelWindow(window);
}

TEST(Desktop, GlobalBlocksAreReadWhileLiveAndFreedOnce) {
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    const platform::GlobalHandle block = platform::GlobalAllocate(bytes);
    {
        // The guard has a scope of its own so that the block is unlocked before it is released
        // below.
        const platform::GlobalLockGuard locked(block);
        ASSERT_TRUE(locked.Locked());
        EXPECT_EQ(std::vector<std::uint8_t>(locked.Bytes().begin(), locked.Bytes().end()), bytes);
    }
    EXPECT_TRUE(platform::GlobalRelease(block));
    EXPECT_FALSE(platform::GlobalRelease(block)); // freed already
    EXPECT_FALSE(platform::GlobalLockGuard(block).Locked());
    EXPECT_FALSE(platform::GlobalLockGuard(nullptr).Locked());
    EXPECT_FALSE(platform::GlobalRelease(nullptr));
}

TEST(Desktop, ADataObjectHandsOutACopyOfWhatItOffersByRegisteredFormat) {
    const UINT format = platform::RegisterClipboardFormatName("KPL_TRANSFER_INFO");
    // Windows gives registered clipboard formats numbers from 0xC000 up, which keeps them apart
    // from the predefined ones. Names are compared without case, and an empty name or one of 256
    // characters gets 0.
    EXPECT_GE(format, 0xC000u);
    EXPECT_EQ(platform::RegisterClipboardFormatName("kpl_transfer_info"), format);
    EXPECT_NE(platform::RegisterClipboardFormatName("Other"), format);
    EXPECT_EQ(platform::RegisterClipboardFormatName(""), 0u);
    EXPECT_EQ(platform::RegisterClipboardFormatName(std::string(256, 'x')), 0u);

    COleDataObject data;
    EXPECT_EQ(data.GetGlobalData(format), nullptr);
    data.SetGlobalData(format, std::vector<std::uint8_t>{7, 8});
    const platform::GlobalHandle first = data.GetGlobalData(format);
    const platform::GlobalHandle second = data.GetGlobalData(format);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second); // each caller frees its own
    EXPECT_TRUE(platform::GlobalRelease(first));
    // The second block still has both of its bytes after the first was freed, so the two share no
    // memory.
    EXPECT_EQ(platform::GlobalLockGuard(second).Bytes().size(), 2u);
    EXPECT_TRUE(platform::GlobalRelease(second));
}

TEST(Desktop, ADragEntersMovesAndIsDroppedOnlyWhereItMayBe) {
    const HWND window = platform::OpenTopLevelWindow("chart");
    const UINT format = platform::RegisterClipboardFormatName("KPL_TRANSFER_INFO");
    const std::vector<std::uint8_t> offered{4, 0, 5};
    COleDataObject data;
    data.SetGlobalData(format, offered);
    // No target is registered for the window yet, so the drag finds none, although the window
    // exists and the data is offered.
    EXPECT_FALSE(
        platform::DragOverWindow(window, data, 0, {}, platform::DragEnd::drop).targetFound);

    // In "enter 9 5" the 9 is the key state and the 5 the x of the point, as passed to
    // DragOverWindow below. An over effect of 0 turns the drop into a leave. A throw on enter does
    // not cut the sequence short: over and leave still follow.
    const struct {
        const char* name;
        DWORD overEffect;
        bool throwOnEnter;
        platform::DragEnd end;
        std::vector<std::string> heard;
        bool dropped;
    } rows[] = {
        {"dropped", 1, false, platform::DragEnd::drop, {"enter 9 5", "over", "drop 1"}, true},
        {"taken away", 1, false, platform::DragEnd::leave, {"enter 9 5", "over", "leave"}, false},
        {"not taken", 0, false, platform::DragEnd::drop, {"enter 9 5", "over", "leave"}, false},
        {"enter failed", 0, true, platform::DragEnd::drop, {"enter 9 5", "over", "leave"}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new target is made for each row. The last one is revoked as it goes out of scope,
        // without which Register would fail from the second row on, since a window takes only one.
        NotingDropTarget target;
        target.overEffect = row.overEffect;
        target.throwOnEnter = row.throwOnEnter;
        target.droppedFormat = format;
        ASSERT_TRUE(target.Register(window));
        const auto outcome = platform::DragOverWindow(window, data, 9, {5, 6}, row.end);
        EXPECT_TRUE(outcome.targetFound);
        EXPECT_EQ(target.heard, row.heard);
        EXPECT_EQ(outcome.dropped, row.dropped);
        EXPECT_EQ(outcome.dropResult, row.dropped ? TRUE : FALSE);
        // The target reads the drag's data where it is dropped.
        EXPECT_EQ(target.droppedBytes, row.dropped ? offered : std::vector<std::uint8_t>());
    }
    platform::CloseTopLevelWindow(window);
}

} // namespace

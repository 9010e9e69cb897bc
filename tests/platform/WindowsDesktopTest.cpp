// What the desktop does on Windows beyond what every system's does: data read through
// the system's own data objects, OLE's calls reaching a drop target, and the windows of
// other classes found under a point.
#ifdef _WIN32

#include "platform/DataObject.h"
#include "platform/Desktop.h"
#include "platform/DropTarget.h"
#include "platform/win32/DropRegistry.h"
#include "support/NotingDropTarget.h"

#include <ole2.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Copies the block's bytes out while the guard holds the lock; the returned vector is complete
// before the guard goes. The block itself is not released here, so the caller still has to do
// that.
std::vector<std::uint8_t> BytesOf(platform::GlobalHandle block) {
    const platform::GlobalLockGuard locked(block);
    return {locked.Bytes().begin(), locked.Bytes().end()};
}

TEST(WindowsDesktop, ADragsDataIsReadThroughTheSourcesOwnDataObject) {
    const UINT format = platform::RegisterClipboardFormatName("KPL_TRANSFER_INFO");
    const UINT other = platform::RegisterClipboardFormatName("Other");
    std::vector<std::uint8_t> large(100000);
    for (std::size_t at = 0; at < large.size(); ++at) {
        // Multiplying by 7 gives neighbouring bytes different values, so a shifted or partly
        // filled copy of the large block would not compare equal.
        large[at] = static_cast<std::uint8_t>(at * 7);
    }
    const struct {
        const char* name;
        std::vector<std::uint8_t> offered;
        std::vector<std::uint8_t> read;
    } rows[] = {
        {"small", {1, 0, 2}, {1, 0, 2}},
        {"large", large, large},
        // Windows cannot lock an empty movable block: it holds one zero byte.
        {"empty", {}, {0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        COleDataObject offering;
        offering.SetGlobalData(format, row.offered);
        // The drop side holds only the source's IDataObject, as OLE hands it over.
        COleDataObject reading;
        reading.Attach(offering.GetIDataObject());
        // The block handed back is the reader's to release, which the row does after comparing the
        // bytes.
        const platform::GlobalHandle block = reading.GetGlobalData(format);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(BytesOf(block), row.read);
        EXPECT_TRUE(platform::GlobalRelease(block));
        // A format the source never offered gives null, even though the same object has just
        // delivered another one.
        EXPECT_EQ(reading.GetGlobalData(other), nullptr);
    }
    // With neither data set nor a source attached, the answer is null too.
    COleDataObject none;
    EXPECT_EQ(none.GetGlobalData(format), nullptr);
}

TEST(WindowsDesktop, OlesCallsReachTheTargetInClientPointsWithTheirKeys) {
    const HWND window = platform::OpenTopLevelWindow("chart");
    // The window's place fixes the numbers in the rows below: a client x is the screen x less 300.
    ASSERT_TRUE(platform::PlaceTopLevelWindow(window, {300, 200, 100, 100}));
    COleDataObject data;
    data.SetGlobalData(platform::RegisterClipboardFormatName("KPL_TRANSFER_INFO"),
                       std::vector<std::uint8_t>{1});

    // In "enter 5 99" the first number is the key state, MK_LBUTTON 1 plus MK_SHIFT 4, and the
    // second the client x, 399 - 300. Control adds 8 and so gives 9. The last row makes the target
    // throw on entering and expects the same calls to be heard afterwards.
    const struct {
        const char* name;
        DWORD keyState;
        POINTL screen;
        bool throwOnEnter;
        std::vector<std::string> heard;
        DWORD dropEffect;
    } rows[] = {
        {"button", MK_LBUTTON, {310, 215}, false, {"enter 1 10", "over", "drop 1"}, 1},
        {"shift", MK_LBUTTON | MK_SHIFT, {399, 299}, false, {"enter 5 99", "over", "drop 1"}, 1},
        {"control", MK_LBUTTON | MK_CONTROL, {300, 200}, false, {"enter 9 0", "over", "drop 1"}, 1},
        {"enter failed", MK_LBUTTON, {310, 215}, true, {"enter 1 10", "over", "drop 1"}, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new target for each row starts with nothing heard, and it leaves scope before the next
        // row registers one on the same window.
        NotingDropTarget target;
        target.throwOnEnter = row.throwOnEnter;
        ASSERT_TRUE(target.Register(window));
        // The test takes the registered OLE interface and calls it directly in the order of a real
        // drag: enter, over, drop. No mouse or drag loop is involved.
        IDropTarget* ole = platform::win32::RegisteredDropTarget(window);
        ASSERT_NE(ole, nullptr);
        DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        // S_OK is expected in the throwing row as well: the exception must not pass through the
        // COM call to OLE.
        EXPECT_EQ(ole->DragEnter(data.GetIDataObject(), row.keyState, row.screen, &effect), S_OK);
        EXPECT_EQ(effect, DWORD{DROPEFFECT_NONE});
        // The effect goes in as what the source allows and comes out as what the target chose, so
        // it has to be filled again before each call.
        effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        EXPECT_EQ(ole->DragOver(row.keyState, row.screen, &effect), S_OK);
        EXPECT_EQ(effect, DWORD{DROPEFFECT_COPY});
        effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        EXPECT_EQ(ole->Drop(data.GetIDataObject(), row.keyState, row.screen, &effect), S_OK);
        EXPECT_EQ(effect, row.dropEffect);
        EXPECT_EQ(target.heard, row.heard);
    }
    platform::CloseTopLevelWindow(window);
    // Closing the window must also end its registration, so that no target can be looked up for a
    // handle that is gone.
    EXPECT_EQ(platform::win32::RegisteredDropTarget(window), nullptr);
}

TEST(WindowsDesktop, TheWindowUnderAPointIsTheTopLevelWindowOfAnyClass) {
    // The window gets a class name of its own, so the rows can tell it from the system class of
    // the other two.
    const HWND chart = platform::OpenTopLevelWindow("Quendal - Node: P/N1", {"QuendalChart", {}});
    ASSERT_TRUE(platform::PlaceTopLevelWindow(chart, {400, 300, 200, 100}));
    // A control on the chart, and a window another program's code made, of a system
    // class; both answer the mouse (a plain static control lets it through).
    const HWND control = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_NOTIFY, 10, 10,
                                         50, 50, chart, nullptr, nullptr, nullptr);
    // Its x range of 250 to 299 ends well before the chart begins at 400, so no point in the rows
    // lies over both.
    const HWND other = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "Varnel - Tool",
                                       WS_POPUP | WS_VISIBLE | SS_NOTIFY, 250, 300, 50, 50, nullptr,
                                       nullptr, nullptr, nullptr);
    ASSERT_NE(control, nullptr);
    ASSERT_NE(other, nullptr);

    // The control starts 10 pixels into the chart and is 50 wide and high, so 415,315 falls on it
    // while 590,390 is on bare chart. Both must give the chart, since a child is traced up to its
    // top-level window.
    const struct {
        platform::Point point;
        HWND window;
        const char* className;
    } rows[] = {{{415, 315}, chart, "QuendalChart"}, // over the control
                {{590, 390}, chart, "QuendalChart"},
                {{260, 310}, other, "Static"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.point.x) + "," + std::to_string(row.point.y));
        const HWND found = platform::WindowAtScreenPoint(row.point);
        EXPECT_EQ(found, row.window);
        // The tool window was created as "STATIC" but reports "Static": Windows ignores case when
        // looking a class up and returns the name as it was registered.
        EXPECT_EQ(platform::WindowClassName(found), row.className);
    }
    // The search text is only the beginning of the title, which the next check reads in full.
    EXPECT_EQ(platform::FindTopLevelWindow("Varnel - "), other);
    EXPECT_EQ(platform::WindowTitle(other), "Varnel - Tool");
    // This window was made directly with CreateWindowExA, so it is destroyed directly as well; the
    // chart goes through the platform call that matches its opening.
    DestroyWindow(other);
    platform::CloseTopLevelWindow(chart);
    EXPECT_FALSE(IsWindow(control)); // went with its window
}

} // namespace

#endif

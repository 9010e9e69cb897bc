// The desktop: windows found by their titles, and the one drop target a window takes.
#include "platform/Desktop.h"
#include "platform/DropTarget.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Desktop, WindowsAreFoundByPartOfTheirTitle) {
    const HWND first = platform::OpenTopLevelWindow("Quendal - Node: P/N1");
    const HWND second = platform::OpenTopLevelWindow("Quendal - Node: P/N2");
    EXPECT_EQ(platform::FindTopLevelWindow(" - Node: "), first);
    EXPECT_EQ(platform::FindTopLevelWindow("P/N2"), second);
    EXPECT_EQ(platform::FindTopLevelWindow("p/n2"), nullptr);
    platform::CloseTopLevelWindow(first);
    EXPECT_EQ(platform::FindTopLevelWindow(" - Node: "), second);
    platform::CloseTopLevelWindow(second);
    EXPECT_EQ(platform::FindTopLevelWindow(" - Node: "), nullptr);
}

TEST(Desktop, AWindowTakesOneDropTargetUntilItIsRevokedOrGone) {
    const HWND window = platform::OpenTopLevelWindow("chart");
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
    second.Revoke();
    EXPECT_EQ(second.Window(), nullptr);
    EXPECT_FALSE(second.Register(window)); // a closed window takes none
}

} // namespace

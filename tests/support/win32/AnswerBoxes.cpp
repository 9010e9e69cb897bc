// AnswerBoxes.cpp - the boxes of a Windows test program go to the test's provider.
//
// On Windows the library's boxes are MessageBoxA's; a test program answers those its
// main thread shows through the platform's provider, as orvani.exe does, so that a
// test's recording provider (SetMessageBoxProvider) sees them as on POSIX. The type a
// box reports has its buttons and default button, not its icon.
#include "platform/MessageBox.h"

namespace {

const bool g_answering = [] {
    platform::AnswerBoxesOfThisThread();
    return true;
}();

} // namespace

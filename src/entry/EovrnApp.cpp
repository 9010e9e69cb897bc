// EovrnApp.cpp - the library's application object, constructed when the library
// loads. Its name is the title of the library's message boxes.
#include "platform/Application.h"

namespace {

class CEovrnApp final : public CWinApp {
public:
    CEovrnApp() : CWinApp("Orvani - LPS") {}
};

CEovrnApp theApp;

} // namespace

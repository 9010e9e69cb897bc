// MessageBoxProviders.h - choosing the process's message-box provider (internal).
#pragma once

#include "platform/MessageBox.h"

namespace platform {

// EOVRN_UI ("console" or "script") when set; else console on a terminal, script
// otherwise, with the answers of EOVRN_UI_ANSWERS.
std::unique_ptr<MessageBoxProvider> MakeProviderFromEnvironment();

// The provider of this process (this module's, on Windows), made from the environment
// when none was set.
MessageBoxProvider& ProcessMessageBoxProvider();

} // namespace platform

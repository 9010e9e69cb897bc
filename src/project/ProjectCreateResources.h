// ProjectCreateResources.h - ids of the messages and strings project creation uses.
#pragma once

#include "platform/WinTypes.h"

namespace projectcreate {

inline constexpr UINT IDM_HOST_CONNECT_FAILED = 128;    // "Could not connect to Administrative ..."
inline constexpr UINT IDM_COMMAND_VIEW_FAILED = 129;    // "Could not register command and view."
inline constexpr UINT IDM_ASPECT_TYPE_NOT_MAPPED = 131; // "Could not write aspect type to map."

inline constexpr UINT IDS_HOST_TITLE = 1023;    // "Orvani - LPS"
inline constexpr UINT IDS_MAP_ENDING = 2006;    // ".map"
inline constexpr UINT IDS_NODES_FOLDER = 2011;  // "nodes"
inline constexpr UINT IDS_LOCK_ENDING = 0xE007; // ".lck"

} // namespace projectcreate

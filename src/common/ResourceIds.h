// ResourceIds.h - the one name of every string resource, made from common/StringTable.def
// where each name stands beside its id and its text.
#pragma once

#include "common/ResourceId.h"

#define EOVRN_STRING(name, id, text) inline constexpr EOVRN_RESOURCE_ID_OF(text) name{id};
#include "common/StringTable.def"
#undef EOVRN_STRING

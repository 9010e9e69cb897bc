// AspectStatus.h - the usage text the host shows for a circuit or DB element that is
// inserted in no chart.
#pragma once

inline constexpr const char* kNotInsertedStatus = "Not Inserted";

// QdlConnectKinds.h - the kinds a connection to the function-chart tool is made and
// ends with, in the mapping object's members that hold the connection (ConnectQdl,
// ConnectQdlObject, BindQdl); the connection itself is prepared by the chart commands
// (charts/QdlConnection.h).
#pragma once

// The two kinds of object a chart command connects the tool for.
enum class QdlMode { node, circuit };

// What ConnectQdl achieved: a locked connection in m_IQDL; a refusal because the
// tool runs in another state or is locked (the user was told, the command ends
// quietly); or a failure (the user was told, the command fails).
enum class QdlConnectResult { connected, refused, failed };

// How a tool bound through its object's ODB file reports that the file cannot be
// bound: as a tool that cannot be started (message 161), or, for a drop, as a chart
// that cannot be reached ("Failed to access ODB").
enum class QdlBindFailure { startFailed, odbNotAccessed };

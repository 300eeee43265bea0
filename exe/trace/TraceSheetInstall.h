#pragma once

// Registers the trace collection properties sheet with the folders and the bookmarks.
void InstallTraceSheets();

#pragma once
// Registers the trace wizards' selection pages in the page makers.
void InstallTraceSelectionPages();

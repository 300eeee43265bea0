#pragma once
// What the workbench may do with the rights it runs under. PDF pages are printed by a
// headless browser and report tasks go to the user's own task store, so neither needs
// the administrator here; a test may answer otherwise.
#include "Win32Types.h"

#include <functional>

BOOL CanScheduleAndPrintPdf();
// Replaces the answer until called again with an empty check.
void SetCanScheduleAndPrintPdfCheck(std::function<bool()> check);

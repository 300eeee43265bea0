#pragma once
// Sizes of a list's page captures in a report: the zoom that shows the captured column
// range 650 pixels wide and, when paging, keeps a page within 650 pixels high.

// Client width and height count as at least 1920 and 1080; a percentage, rounded.
int ListCaptureZoom(int nColumnsWidth, int nClientWidth, int nClientHeight, bool bPaging);

#pragma once
// One column of a list's selected rows on the clipboard as plain text, each followed by
// "\r\n", with the outcome in the view's message bar.
#include "CopyOptions.h"

class CVirtualListView;

// With stamp the success text ends with the time of the copy.
void CopyListColumnToClipboard(CVirtualListView& view, int column, const CCopyOptions& options, BOOL stamp);

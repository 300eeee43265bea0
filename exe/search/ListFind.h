#pragma once
// A new search of a list's rows for the find pane, apart from the pane's window.
#include "FindRules.h"

class CListCtrl;
class CVirtualList;

// The cells of the columns first..end-1 that match go to the list's hits, row by row:
// with an owner data manager its cached rows in row order (columns scrolled out of view
// count too), else the list window's item texts.
void CollectListHits(CVirtualList& list, CListCtrl& rows, int firstColumn, int endColumn, const CString& findText,
                     const FindRules::Options& options);

#pragma once
// What other windows need of an SQL window (an editor over a table): its editor pane
// shown or hidden, its table, and the place of a statement's error in the editor.
#include "CString.h"
#include "Win32Types.h"

class CVirtualListView;

class SQLWindowLink
{
public:
    virtual ~SQLWindowLink() = default;
    virtual void ShowSQLPane(BOOL show) = 0;
    virtual BOOL IsSQLPaneShown() const = 0;
    virtual CVirtualListView* GetDataView() = 0;
    // Selects the characters of the editor's statement from the zero-based position on.
    virtual void HighlightErrorPosition(int position, int length) = 0;
    // The editor's statement as typed; "" without an editor.
    virtual CString GetEditorText() { return CString(); }
};

#pragma once
// The main frame's side of the property sheets: the frame's own name for its active
// child takes another signature, so the sheets' query is answered here through a
// separately named operation.
#include "PropertySheetFrame.h"

class CMainFrameSheetHost : public IPropertySheetFrame
{
public:
    CWnd* GetActiveChild() final { return GetActiveSheetChild(); }

protected:
    virtual CWnd* GetActiveSheetChild() = 0;
};

#pragma once
// A window or folder that keeps the modeless sheets it opened, by window handle; a
// sheet leaves its owner's map when its window goes.
#include "Win32Types.h"

#include <map>

class CAppPropertySheet;

using SheetMap = std::map<HWND, CAppPropertySheet*>;

class IPropertySheetOwner
{
public:
    virtual ~IPropertySheetOwner() = default;
    virtual void RemoveOpenedSheet(HWND hSheet) = 0;
};

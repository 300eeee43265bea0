#pragma once
// The window objects a dialog template's controls get, by their Windows class name:
// "Edit" a CEdit, "Button" a CButton, "SysListView32" a CListCtrl, … and any other
// class a plain CWnd. The parent owns them; they go with their window.
#include "CWnd.h"

#include <QtCore/QString>

namespace resources
{
struct DialogTemplate;
}

CWnd* CreateTemplateControl(const QString& className, const CString& text, DWORD style, DWORD exStyle,
                            const RECT& pixels, CWnd* parent, UINT id);

// Creates every control of the template in the parent, in template order, at the pixel
// rectangles of the dialog font's base units, with Qt's Tab order following; returns the
// base units used.
void CreateTemplateControls(const resources::DialogTemplate& dialog, CWnd* parent, int& baseX, int& baseY);

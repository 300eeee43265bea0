#pragma once
// Helpers of the installer's pages: the page of the route by its class name, as the sheet
// holds it, and a control's tooltip.
#include "CString.h"
#include "Win32Types.h"

class CRuntimeClass;
class CVantrelWizPage;
class CWnd;

// The class of the sheet's page of that class name, null when the sheet has none.
const CRuntimeClass* RoutePageClass(CVantrelWizPage* from, const char* className);
void SetControlToolTip(CWnd* parent, UINT id, const CString& text);

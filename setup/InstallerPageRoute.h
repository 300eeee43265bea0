#pragma once
// Helpers of the installer's pages: the page of the route by its class name, as the sheet
// holds it, and a control's tooltip.
#include "CString.h"
#include "Win32Types.h"

#include <initializer_list>

class CListCtrl;
class CRuntimeClass;
class CVantrelWizPage;
class CWnd;

// The class of the sheet's page of that class name, null when the sheet has none.
const CRuntimeClass* RoutePageClass(CVantrelWizPage* from, const char* className);

// A list's columns, each as wide as its heading, with the extended style.
void AddListColumns(CListCtrl* list, std::initializer_list<const char*> headings, DWORD extendedStyle);
// The three columns of an image list, and one image entry's row ("V7R4M0", the component,
// the date) at the list's end; the row's index, -1 without a list.
void AddImageColumns(CListCtrl* list, DWORD extendedStyle);
inline constexpr const char* kImageHeadings[] = {"Version", "Component", "Build date (YYMMDD)"};
int AddImageRow(CListCtrl* list, const CString& entry);

#pragma once
// The explorer list view as the folders see it: its window, the folders that stand for
// its rows, its column descriptors, the utility object its list keeps per system and
// component, and the commands folders start on it. The list view registers itself by
// implementing this beside its window classes.
#include "CString.h"

#include <vector>

class CFolder;
class CFolderField;
class CUtil;
class IVantrelWindow;

class IFolderListView
{
public:
    virtual ~IFolderListView() = default;
    // The view's window, through which the folder's binding is kept and checked.
    virtual IVantrelWindow* GetFolderViewWindow() = 0;
    // Row i of the list is folder i of the array.
    virtual std::vector<CFolder*>& GetFolderArray() = 0;
    virtual std::vector<CFolderField>& GetColumnDescriptors() = 0;
    // The utility object the view's list keeps for the pair; null without one.
    virtual CUtil* GetListUtil(const CString& system, int componentType) = 0;
    // The list's sorted column (0 the name column), as the folder's sort column says.
    virtual void SetListSortColumn(int column) { (void)column; }
    virtual void SetListSortAscending(BOOL ascending) { (void)ascending; }
    // The list repaints (empty after a failed build).
    virtual void InvalidateList() {}
    // The first and last rows the list shows now.
    virtual int GetTopVisibleRow() { return 0; }
    virtual int GetLastVisibleRow() { return 0; }
    // The folders of the selected rows, in list order.
    virtual void GetSelectedFolders(std::vector<CFolder*>& folders) { folders.clear(); }
    virtual void UpdateCommandState() {}
    // The Analyze Data window for the selected collections.
    virtual void ShowAnalyzeData(int mode) { (void)mode; }
    // The catalogue report for the selected collections in Data Viewer viewer.
    virtual void OpenMultiCollectionReport(int reportId, int idBase, int viewer, BOOL flag,
                                           const std::vector<CString>& collections)
    {
        (void)reportId, (void)idBase, (void)viewer, (void)flag, (void)collections;
    }
};

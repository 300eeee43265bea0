#pragma once
// "Confirm Delete": the explorer's selected folders or host objects listed with the
// explorer's columns and icons before they are deleted; for collections it also offers
// to refresh the host's collections database. IDOK means delete.
#include "FolderListItem.h"
#include "VantrelDlg.h"
#include "VirtualListCtrl.h"

#include <vector>

class CImageList;

class CDeleteObjectDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CDeleteObjectDlg)
public:
    // The list takes over the image list; the caller keeps the items.
    CDeleteObjectDlg(std::vector<IFolderListItem*>* pFolders, CImageList* pImageList, CWnd* pParent,
                     const CString& systemName);

    // Collections of these kinds offer the refresh of the host's collections database.
    static bool OffersCollectionsRefresh(const CString& component);
    // One list row per item with its values and icon, under the columns of the first item's
    // parent (name and description without one); the fill ended with the columns sized.
    static void FillRows(CVirtualListCtrl& list, const std::vector<IFolderListItem*>& items);

    CVirtualListCtrl m_listCtrl;
    std::vector<IFolderListItem*>* m_pFolders;
    CImageList* m_pImageList;
    bool m_bCollections = false;
    int m_bRefreshCCA;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL DoInit() override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    DECLARE_MESSAGE_MAP()

private:
    void FillList();
};

#pragma once
// Where host objects selected in the explorer are copied: the target library (made on the
// host after asking when it is missing) and, for a single object, a new name. The caller
// queues the copies with the values after IDOK.
#include "CComboBox.h"
#include "FolderListItem.h"
#include "LibraryDropDown.h"
#include "VantrelDlg.h"
#include "VirtualListCtrl.h"

#include <vector>

class CImageList;

class CVantrelCopyObjectsDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelCopyObjectsDlg)
public:
    // The objects and the images stay the caller's.
    CVantrelCopyObjectsDlg(const CString& system, std::vector<IFolderListItem*> objects, CImageList* images,
                           CWnd* parent);

    CString m_strTargetLibrary;
    CString m_strNewName;
    CLibraryDropDown m_libraries;

protected:
    // The move dialog: no new name.
    CVantrelCopyObjectsDlg(const CString& system, std::vector<IFolderListItem*> objects, CImageList* images,
                           CWnd* parent, BOOL move);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL DoInit() override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnDropDownLibrary();
    DECLARE_MESSAGE_MAP()

private:
    // FALSE, with the message shown, while the names cannot be taken.
    BOOL AcceptNames();

    BOOL m_bMove = FALSE;
    std::vector<IFolderListItem*> m_objects;
    CImageList* m_pImageList;
    CComboBox m_cbLibrary;
    CVirtualListCtrl m_listCtrl;
};

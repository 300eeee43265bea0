#pragma once
// Where collections selected in the explorer are copied or moved: the target library
// (made on the host after asking when it is missing), a new name for a single
// collection, the move's option and the refresh of the host's collections database.
// The caller queues the copies with the values after IDOK.
#include "CComboBox.h"
#include "FolderListItem.h"
#include "LibraryDropDown.h"
#include "VantrelDlg.h"
#include "VirtualListCtrl.h"

#include <vector>

class CImageList;

class CVantrelCopyCollectionDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelCopyCollectionDlg)
public:
    // A selected folder; a collection folder names its component code and library, other
    // folders leave both empty.
    struct Selected
    {
        IFolderListItem* folder = nullptr;
        CString component;
        CString library;
    };

    // databaseKind: 0 for collections in a host database; any other hides the library. The
    // images stay the caller's.
    CVantrelCopyCollectionDlg(const CString& system, std::vector<Selected> folders, CImageList* images, CWnd* parent,
                              int databaseKind, BOOL move);

    // The move command of a component in the server library ("MOVVKCOL"); "" for kinds
    // without a move check.
    static CString MoveCommandFor(const CString& component);

    CString m_strTargetLibrary;
    CString m_strNewName;
    int m_iMoveOption = 0;
    int m_iRefresh = 0;
    BOOL m_bMove = FALSE;
    int m_iDatabaseKind = 0;
    CLibraryDropDown m_libraries;
    // The host lacks the component's move command.
    BOOL m_bMoveUnavailable = FALSE;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL DoInit() override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnDropDownLibrary();
    DECLARE_MESSAGE_MAP()

private:
    // FALSE when the server library lacks the move command of the first collection's kind.
    BOOL MoveCommandExists(const CString& component);

    std::vector<Selected> m_folders;
    CImageList* m_pImageList;
    CComboBox m_cbLibrary;
    CVirtualListCtrl m_listCtrl;
};

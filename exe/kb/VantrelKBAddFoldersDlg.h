#pragma once
// Adds one or more knowledge-base folders, one name a line, or edits one folder's name and
// description; the statements run at once and a failure keeps the dialog open.
#include "VantrelDlg.h"

#include <vector>

class CVantrelKBAddFoldersDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelKBAddFoldersDlg)
public:
    static constexpr UINT kTemplate = 4698;
    static constexpr UINT kNamesEdit = 7248;
    static constexpr UINT kDescriptionEdit = 4073;
    static constexpr UINT kDescriptionLabel = 3343;
    static constexpr int kModeAdd = 0;
    static constexpr int kModeEdit = 1;
    static constexpr const char* kSaveFailed = "Unable to save changes to ";

    CVantrelKBAddFoldersDlg(const CString& systemName, const CString& folderName, const CString& description,
                            int mode, CWnd* parent);

    // The names of the typed lines: carriage returns removed, trimmed, empty lines dropped,
    // each cut to the folder table's width.
    static std::vector<CString> FolderNames(const CString& text);
    // The statements a save runs, in order.
    std::vector<CString> SaveStatements() const;

    CString m_strFolderNames;
    CString m_strDescription;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnNamesChanged();
    DECLARE_MESSAGE_MAP()

private:
    void ShowDescription();

    CString m_strNameAtOpening;
    int m_iMode;
};

#pragma once
// The family of the save-to-save-file dialogs: the save file, its library, the target
// release and the compression. On OK the save file exists and is empty on the host
// (created, or cleared after the user's Yes), and the opener queues the command that
// GetSaveCommand builds.
#include "VantrelDlg.h"

#include <utility>
#include <vector>

struct SaveChoice;

class CVantrelSaveDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelSaveDlg)
public:
    // How a member of the family differs from the others.
    struct Family
    {
        UINT templateId;
        UINT icon;
        // The library dialog trims and upper-cases the save file's names; the others only
        // drop their trailing blanks.
        bool upperCaseNames;
        // Whether OK stores the save file, its library, release and compression.
        bool storesPreferences;
        // The release selected when the host's list is filled; empty takes the stored one.
        const char* firstRelease;
    };

    // The command from the fields as OK left them.
    virtual CString GetSaveCommand() const = 0;
    // The dialog run modal; on OK the choice takes its command and save file.
    bool ChooseSave(SaveChoice& choice);

    CString m_strLibrary;
    CString m_strSaveFile;
    CString m_strSaveFileLibrary;
    CString m_strTargetRelease;
    CString m_strDataCompression;

protected:
    CVantrelSaveDlg(const Family& family, const CString& system, const CString& library, CWnd* parent);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    // The label and field of each row, top down; OK and Cancel go below them.
    virtual std::vector<std::pair<UINT, UINT>> FieldRows() const = 0;
    // The tips of the member's own fields; none in the base.
    virtual void AddTips() {}
    // "SAVF(library/file) TGTRLS(release) DTACPR(compression)", the command's common end.
    CString SaveFileAndOptions() const;
    // The TGTRLS value: "*CURRENT" where the host offered no release to choose.
    CString TargetRelease() const;

private:
    // The save file made empty on the host; FALSE with the reason shown when it is not.
    BOOL PrepareSaveFile(CVantrelRPC* session);

    const Family m_family;
};

#pragma once
// Source members of one source file made into host objects: by each member's source type
// the create commands, for every target library, go into the remote-command queue on OK.
// Opened on one member it remembers its choices per member and proposes the libraries that
// already hold an object of its name.
#include "VantrelDlg.h"

#include "CompileCommandText.h"

class CVantrelCRTCLPGMDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelCRTCLPGMDlg)
public:
    // Members and source types are ", "-separated, one type a member; automatic presses OK
    // once initialised.
    CVantrelCRTCLPGMDlg(const CString& system, const CString& sourceFile, const CString& sourceLibrary,
                        const CString& members, const CString& sourceTypes, BOOL automatic, CWnd* parent);

    // The explorer list's compile commands open this dialog.
    static void Install();

    CString m_strSourceTypes;
    CString m_strDescription;
    CString m_strMembers;
    CString m_strCommandProgram;
    CString m_strTargetLibraries;
    CString m_strPrecompile;
    CString m_strSourceFile;
    CString m_strSourceLibrary;
    CString m_strSourceMember;
    CString m_strObjectType = "*PGM";
    CString m_strNamesLabel = "Programs:";
    CString m_strCompileOptions;
    CString m_strOption;
    CString m_strActivationGroup;
    CString m_strStorageModel;
    int m_iOwner = 0;
    int m_iModule = 0;
    int m_iProgram = 0;
    int m_iServiceProgram = 0;
    bool m_bSQL = false;
    BOOL m_bAutomatic = FALSE;

    // The clicks on the module, program and service-program boxes.
    void UpdateControls();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;

private:
    bool IsSingleMember() const { return m_strSourceMember.Find(", ") < 0; }
    // The key of a member's saved choices: system_library_file_member.
    CString MemberKey(const CString& member) const;
    void ReadMemberPreferences();
    // The libraries that hold an object of the member's name and type; false when the host
    // could not be asked.
    bool ProposeLibraries(CString& lastLibrary);
    CompileSettings Settings() const;

    DECLARE_MESSAGE_MAP()
};

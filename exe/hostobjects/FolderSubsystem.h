#pragma once
// One subsystem of the host as a row of the subsystem lists: opened, it lists the subsystem's
// active jobs; it starts on the host, and its properties are those of its description object.
#include "FolderKinds.h"
#include "FolderWRKACTJOB.h"

class CFolderSubsystem : public CFolderWRKACTJOB, public ISubsystemFolder
{
    DECLARE_DYNAMIC(CFolderSubsystem)
public:
    static constexpr int kFolderType = 47;

    // The STRSBS of a subsystem and its description, name and library trimmed and upper-cased.
    static CString StartCommand(const CString& name, const CString& library);
    static CString StartDescription(const CString& name, const CString& library);

    CFolderSubsystem(CFolder* parent, const CString& name, const CString& library);

    CString GetSubsystemLibrary() const { return m_strLibrary; }

    // ISubsystemFolder
    CString GetSubsystemName() override { return m_strName; }
    BOOL StartSubsystem() override;

    bool HasProperties() override { return true; }
    int DisplayProperties(IVantrelWindow* window) override;
    UINT GetMenuId() override;

private:
    CString m_strName;
    CString m_strLibrary;
};

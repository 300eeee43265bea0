#pragma once
// One subsystem of the host as a row of the subsystem lists: it starts on the host, and its
// properties are those of its description object.
#include "FolderKinds.h"
#include "FolderStats.h"

class CFolderSubsystem : public CFolderStats, public ISubsystemFolder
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

    // The subsystem's own job list comes with the active jobs list: the row opens nothing.
    BOOL BuildList() override { return FALSE; }
    bool IsExplorable() override { return false; }
    bool IsLeafInTree() override { return true; }
    bool IsVirtualList() const override { return false; }
    bool HasProperties() override { return true; }
    int DisplayProperties(IVantrelWindow* window) override;
    UINT GetMenuId() override;

private:
    CString m_strName;
    CString m_strLibrary;
};

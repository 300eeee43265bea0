#pragma once
// The properties sheet of one connected system as one component sees it, and the program's
// about box when no system is given: the General page, then for a host the client-job
// settings (for a user with *JOBCTL) and the server library's configuration. Modeless;
// user-interface thread.
#include "AppPropertiesPageClientJobs.h"
#include "AppPropertiesPageGeneral.h"
#include "AppPropertiesPageServerConfig.h"
#include "AppPropertySheet.h"

class CAppPropertiesSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CAppPropertiesSheet)
public:
    static constexpr UINT kSheetIcon = 6413;

    CAppPropertiesSheet(const CString& system, int componentType, const CString& systemType, CWnd* parent,
                        CODBCDataManager* manager, int startPage);
    // A fresh sheet of the same system and component on the first page.
    CAppPropertiesSheet(CAppPropertiesSheet& other, CWnd* parent);
    ~CAppPropertiesSheet() override;

    // The about box, the typed factory of the bookmarks and folders, and the merged
    // window's copy.
    static void Register();

    BOOL OnInitDialog() override;
    void ApplyAndClose() override;
    void AddPages() override;
    CString GetBookmarkText() override;
    UINT GetHelpTopicID() const override { return 0; }

    const CString& GetSystemType() const { return m_strSystemType; }
    int GetComponentType() const { return m_iComponentType; }
    BOOL IsServerConfigProgramFound() const { return m_bServerConfigProgramFound; }

    CAppPropertiesPageGeneral m_pageGeneral;
    CAppPropertiesPageServerConfig m_pageServerConfig;
    CAppPropertiesPageClientJobs m_pageClientJobs;

private:
    CString m_strSystemType;
    int m_iComponentType = -1;
    BOOL m_bServerConfigProgramFound = FALSE;
};

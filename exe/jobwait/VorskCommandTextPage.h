#pragma once
// A job-wait collection properties page that shows one of the collection's stored
// commands: the wizard data's summary of it, then the command, in a read-only edit that
// fills the page under its header. The page is filled once, when it first shows.
#include "ColPage.h"

class CVorskDataDefinition;

class CVorskCommandTextPage : public CColPage
{
    DECLARE_DYNAMIC(CVorskCommandTextPage)
public:
    CVorskCommandTextPage(CVorskDataDefinition* pDefinition, UINT templateId, UINT editId);

    UINT GetTemplateID() const override { return m_nTemplateID; }
    void InitResizeLayout(BOOL bFirstPass) override;

    // The summary, the heading of the command and the command as stored.
    static CString ComposeText(const CString& summary, const CString& command);

    CVorskDataDefinition* m_pCollection;
    CString m_strText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The program font on the edit when the analyst overrides the dialogs' font.
    void ApplyOverrideFont();

    UINT m_nEditID;
};

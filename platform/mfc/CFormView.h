#pragma once
// A view whose content is a dialog template's controls, laid out by the dialog-unit
// rule; data exchange as in dialogs, filled at the initial update.
#include "CDataExchange.h"
#include "CView.h"

class CFormView : public CView
{
    DECLARE_DYNAMIC(CFormView)
public:
    explicit CFormView(UINT templateId) : m_nIDTemplate(templateId) {}

    BOOL CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, void* context = nullptr) override;
    void OnInitialUpdate() override;
    virtual void DoDataExchange(CDataExchange*) {}
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    UINT GetTemplateID() const { return m_nIDTemplate; }

    UINT m_nIDTemplate;

private:
    int m_nBaseX = 0;
    int m_nBaseY = 0;
};

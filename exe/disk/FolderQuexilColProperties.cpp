// CFolderQuexilCol::DisplayProperties: the collection's properties sheet.
#include "FolderQuexilCol.h"

#include "AppLog.h"
#include "CWnd.h"
#include "QXColPropertiesSheet.h"
#include "QXStrWizData.h"
#include "QuexilDataDefinition.h"
#include "MainFrameLink.h"

#include <memory>

int CFolderQuexilCol::DisplayProperties(IVantrelWindow* window)
{
    if (m_bSQLTable || m_bSQLIndex)
        return CFolderCollection::DisplayProperties(window);
    std::unique_ptr<CQuexilDataDefinition> definition(dynamic_cast<CQuexilDataDefinition*>(CreateDefinition()));
    if (!definition)
        return 0;
    definition->WizData().m_strFlagsText = m_strFlagsText;
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderQuexilCol::DisplayProperties");
    IVantrelWindow* parent = window ? window : GetOwnerWindow();
    auto sheet = std::make_unique<CQXColPropertiesSheet>(parent ? CWnd::FromHandle(parent->GetWindowHandle()) : nullptr,
                                                         definition.get(), GetDataManager(), IsActive());
    sheet->m_pOwnerFolder = this;
    sheet->m_bOwnerManaged = TRUE;
    CMainFrameLink* frame = GetMainFrame();
    if (sheet->OpenPropertySheet(frame ? CWnd::FromHandle(frame->GetWindowHandle()) : nullptr, GetOpenSheets()))
        sheet.release();
    return 0;
}

#include "VantrelSaveGraphDlg.h"

#include "ReportDefinitionLink.h"
#include "SheetFactories.h"
#include "VantrelGraphDefinition.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSRGraphView.h"

IMPLEMENT_DYNAMIC(CVantrelSaveGraphDlg, CVantrelSaveQueryDlg)

CVantrelSaveGraphDlg::CVantrelSaveGraphDlg(CVantrelQueryDefinition* pDefinition, CVantrelGraphDefinition* pGraph,
                                           CWnd* pParent)
    : CVantrelSaveQueryDlg(kTemplate, kIcon, pDefinition, pParent), m_pGraph(pGraph)
{
}

void CVantrelSaveGraphDlg::Install()
{
    RegisterDialogFactory("CVantrelSaveGraphDlg",
                          [](CWnd* owner)
                          {
                              auto* view = dynamic_cast<CVantrelSRGraphView*>(owner);
                              if (!view)
                                  return static_cast<int>(IDCANCEL);
                              CVantrelSaveGraphDlg dialog(view->GetReportDefinition(), view->GetGraphDefinition(),
                                                          owner);
                              return static_cast<int>(dialog.DoModal());
                          });
}

BOOL CVantrelSaveGraphDlg::Save(ReportDefinitionLink& link)
{
    m_pDefinition->SetReportDesc(m_strName);
    m_pGraph->m_strGraphDesc = m_strName;
    m_pDefinition->SetGraphDefinition(m_pGraph);
    return link.SaveGraphDefinition(this, *m_pDefinition, m_iReplace != 0);
}

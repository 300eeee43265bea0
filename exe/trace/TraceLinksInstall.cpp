#include "TraceLinksInstall.h"

#include "DataViewCollectionProperties.h"
#include "FolderLinks.h"
#include "PexDataDefinition.h"
#include "PexSessionInfo.h"
#include "VantrelWindow.h"

void InstallTraceLinks()
{
    RetrievePexSessionsLink().Set(
        [](const CString& system, const CString& sessions, const CString& format, IVantrelWindow* owner,
           std::vector<CString>& identifiers)
        {
            identifiers.clear();
            for (const CPexSessionInfo& session : RetrievePexInformation_QYPERPEX(
                     system, owner ? owner->GetWindowHandle() : nullptr, format, sessions))
                identifiers.push_back(session.m_strSessionId);
            return true;
        });
    SetCollectionPropertiesOpener(CPexDataDefinition::kComponentType,
                                  [](CVantrelQueryDefinition& definition, IVantrelWindow* view) -> BOOL
                                  {
                                      auto* trace = dynamic_cast<CPexDataDefinition*>(&definition);
                                      if (!trace)
                                          return FALSE;
                                      trace->DisplayCollectionProperties(view);
                                      return TRUE;
                                  });
}

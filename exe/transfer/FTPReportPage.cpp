#include "FTPReportPage.h"

#include "FTPFileDefinition.h"

IMPLEMENT_DYNAMIC(CFTPReportPage, CAppPropertyPage)

CFTPReportPage::CFTPReportPage(CFTPFileDefinition& definition, UINT templateId)
    : CAppPropertyPage(nullptr, templateId, definition.m_strSystemName, "CFTPReportPage", "Halvos"),
      m_definition(definition), m_strFullPath(definition.GetDirPath() + definition.m_strFileName),
      m_strFileName(definition.m_strFileName), m_strDirPath(definition.GetDirPath()),
      m_iComponentType(definition.m_iComponentType)
{
}

CFTPReportPage::~CFTPReportPage() = default;

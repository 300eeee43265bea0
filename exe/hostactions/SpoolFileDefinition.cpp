#include "SpoolFileDefinition.h"

IMPLEMENT_DYNCREATE(CSpoolFileDefinition, CDocument)

void CSpoolFileDefinition::SetSpooledFile(const CString& system, const CString& fileName, const CString& qualifiedJob,
                                          int fileNumber)
{
    SetSystemName(system);
    SetFileName(fileName);
    SetJob(qualifiedJob);
    SetFileNumber(fileNumber);
}

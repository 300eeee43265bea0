#include "PexQueries.h"

#include "TextHelpers.h"

void CPexQueries::SetCollection(CPexColData record)
{
    m_colData = record;
    m_strLibraryName = record.m_strLibraryName;
    m_strCollectionName = record.m_strCollectionName;
    m_strSystemName = record.m_strSystemName;
    m_strCollectionVRM = record.m_strCollectionVRM;
    m_bVRM520 = TextToInt(m_strCollectionVRM) >= 520 ? 1 : 0;
}

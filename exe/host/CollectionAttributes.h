#pragma once
// The always-on performance collector's attributes and the attributes of its management
// collection objects (*MGTCOL), read and changed through service-program procedures.
#include "CString.h"
#include "Win32Types.h"

#include <memory>
#include <vector>

class CVantrelRPC;

// The collector's attributes (format SCAI1000), field by field in their order; the
// caller owns and initialises the record. Fields 13, 16 and 17 are read only from the
// releases that have them.
struct CColSrvAttributes
{
    CString m_strField1;
    CString m_strCurrentLibrary;  // field 2: where data is being collected now
    CString m_strNextLibrary;     // field 3: for the collections after the next restart
    CString m_strDefaultProfile;  // field 4
    CString m_strProfile;         // field 5
    CString m_strCollectionStart; // field 6: YYYYMMDDHHMMSS
    int m_iField7 = 0;
    int m_iDefaultInterval = 0; // field 8, seconds
    int m_iField9 = 0;          // cycle time, minutes after midnight
    int m_iField10 = 0;         // hours between cycles
    int m_iField11 = 0;         // database files are created
    int m_iField12 = 0;         // summary files are created
    int m_iField13 = 0;         // graph history is collected
    int m_iField14 = 0;         // hours collection objects are kept, -1 for ever
    int m_iField15 = 0;         // days database files are kept, -1 for ever
    int m_iField16 = 0;         // some categories collect more often
    int m_iField17 = 0;
    int m_iFields18To21[4] = {};
    int m_iField22 = 0; // days the system-monitoring files are kept, -1 for ever
    BOOL m_bStandardCategories = FALSE;
    std::vector<CString> m_vecCategories;
    std::vector<int> m_vecCategoryIntervals;
};

struct CMgtColInterval
{
    int m_iLength = 0;
    CString m_strStart;
    CString m_strEnd;
    int m_iValue = 0;
};

struct CMgtColRepository
{
    CString m_strFirstName;
    CString m_strSecondName;
    std::vector<CMgtColInterval> m_vecIntervals;
};

// A management collection object's attributes (MCOA0100 or MCOA0200).
class CMgtColAttributes
{
public:
    CMgtColAttributes(const BYTE* text, const BYTE* raw, const CString& format);

    // YYYY-MM-DD-HH.MM.SS.000000 of a 14-character YYYYMMDDHHMMSS field; "" otherwise.
    CString ReadTimestamp(int offset) const;
    CString ReadText(int offset, int length) const;
    int ReadBinary4(int offset) const;
    LONGLONG ReadUInt64(int offset) const;

    const BYTE* m_pText;
    const BYTE* m_pRaw;
    LONGLONG m_llSize = 0; // bytes
    int m_iRetention = 0;  // hours
    int m_iInterval = 0;   // seconds
    int m_iValue24 = 0;
    CString m_strFirstTimestamp;
    CString m_strSecondTimestamp;
    CString m_strName56;
    BOOL m_bFlag1 = FALSE;
    BOOL m_bFlag2 = FALSE;
    BOOL m_bFlag3 = FALSE;
    std::vector<CMgtColRepository> m_vecRepositories;
    int m_iFormat = 0;
};

BOOL GetCollectionServicesAttributes(CVantrelRPC* session, CColSrvAttributes& attributes);
// Takes a SCAI1000 receiver apart into the record (the host release decides fields 13, 16, 17).
void ParseCollectionServicesAttributes(const BYTE* text, const BYTE* raw, int hostRelease,
                                       CColSrvAttributes& attributes);
BOOL RetrieveColSrvAttributes_QZRUCLSP(CVantrelRPC* session, const CString& format, BYTE** text, BYTE** raw);
BOOL ChangeColSrvAttributes_QZRUCLSP(CVantrelRPC* session, const CString& format, const BYTE* attributes, int length);
std::unique_ptr<CMgtColAttributes> RetrieveMgtColAttributes_QZRUCLSP(CVantrelRPC* session, CString object,
                                                                     CString library, const CString& format);

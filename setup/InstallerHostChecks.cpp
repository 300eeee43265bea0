#include "InstallerHostChecks.h"

#include "HostBinary.h"
#include "VantrelRPC.h"
#include "fklco.h"
#include "globals.h"

#include <algorithm>

BOOL CheckUserSpecialAuthority_QSYCUSRS(CVantrelRPC* session, const CString& user, const CString& authorities,
                                        int callLevel, CString& indicator)
{
    if (!session || !session->InitProgramCall("QSYCUSRS", "QSYS", 6, CString()))
        return FALSE;
    const CString names = authorities.Left(80);
    const int count = std::max((names.GetLength() + 9) / 10, 1);
    std::vector<BYTE> countBytes = HostBinary4(count);
    std::vector<BYTE> levelBytes = HostBinary4(callLevel);
    std::vector<BYTE> error(8, 0);
    session->AddParm(kHostTextParm, 1, 0, CString(), FALSE);
    session->AddParm(kHostTextParm, 10, 1, user, FALSE);
    session->AddParm(kHostTextParm, static_cast<ULONG>(count * 10), 2, names, FALSE);
    session->AddParmBytes(kHostBinaryParm, 4, 3, countBytes.data());
    session->AddParmBytes(kHostBinaryParm, 4, 4, levelBytes.data());
    session->AddParmBytes(kHostBinaryParm, 8, 5, error.data());
    if (!session->CallProgram())
        return FALSE;
    indicator = session->GetParm(0, TRUE).Left(1);
    return TRUE;
}

CString GetServerVRMBySystem(CVantrelRPC* session, const CString& system)
{
    const auto known = [&system]
    {
        const CString code = GetHostReleaseCode(system);
        return code.GetLength() == 3 ? code : CString();
    };
    CString code = known();
    if (code.IsEmpty() && session && session->GetSystemObject() && fklCO_Signon(session->GetSystemObject(), 0) == FKL_OK)
        code = known();
    return code;
}

CString ServerVRMText(const CString& vrm)
{
    if (vrm.GetLength() != 3)
        return vrm;
    return CString("V") + CString(vrm.GetAt(0)) + "R" + CString(vrm.GetAt(1)) + "M" + CString(vrm.GetAt(2));
}

#include "ReportSyntaxCheck.h"

#include "ApiFormats.h"
#include "HostApi.h"
#include "HostReceivers.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"

#include <algorithm>

CString CReportSyntaxCheck::UnwrapRunSqlCall(const CString& sql, const CString& separator)
{
    CString upper = sql;
    upper.MakeUpper();
    const CString call = "CALL QZKMGUI" + separator + "QZKMRUNSQ";
    if (upper.Left(call.GetLength()) != call)
        return CString();
    // QZKMRUNSQ('...') and QZKMRUNSQ2('...', ?) alike: the text between the first "('"
    // and the last "'".
    const int open = sql.Find("('", call.GetLength());
    const int close = sql.ReverseFind('\'');
    if (open < 0 || close <= open + 1)
        return CString();
    CString inner = sql.Mid(open + 2, close - open - 2);
    inner.Replace("''", "'");
    return inner;
}

BOOL CReportSyntaxCheck::CheckSQLSyntax(CVantrelQueryDefinition& definition, CVantrelRPC* session, CString sql,
                                        BYTE** infoOut, BYTE** infoIn)
{
    using namespace hostfmt;
    if (sql.IsEmpty())
        return FALSE;
    const CString inner = UnwrapRunSqlCall(sql, definition.m_strNamingSeparator);
    if (!inner.IsEmpty())
        sql = inner;
    CString head = sql;
    head.MakeUpper();
    if (sql.GetLength() > 5 && head.Left(5) == "CALL ")
        return FALSE;
    if (!CVantrelRPC::IsValid(session))
        return FALSE;

    // The options: system naming, "2", CCSID 37; the count of entries first.
    std::vector<BYTE> options(SQLCheck::kOptionsSize, 0x40);
    size_t at = 0;
    auto putInt = [&options, &at](int value)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            options[at++] = static_cast<BYTE>((static_cast<unsigned>(value) >> shift) & 0xFF);
    };
    auto putText = [&options, &at, session](const CString& text)
    {
        const QByteArray ansi = text.Q().toLatin1();
        session->ConvertToEBCDIC(reinterpret_cast<const BYTE*>(ansi.constData()), static_cast<ULONG>(ansi.size()),
                                 options.data() + at, static_cast<ULONG>(ansi.size()), TRUE);
        at += static_cast<size_t>(ansi.size());
    };
    putInt(3);
    putInt(SQLCheck::kKeyNaming);
    putInt(10);
    putText("*SYS      ");
    putInt(SQLCheck::kKeyDecimal);
    putInt(1);
    putText("2");
    putInt(SQLCheck::kKeyCcsid);
    putInt(4);
    putInt(37);

    const int length = std::max(sql.GetLength(), 256);
    CHostApiCall call(session, "QSQCHKS");
    call.Text(sql, static_cast<ULONG>(length));
    call.Binary(length);
    call.Binary(1);
    call.Text("*NONE", 10);
    call.Bytes(options);
    const int information = call.Receiver(SQLCheck::kInformationSize);
    call.Binary(static_cast<int>(SQLCheck::kInformationSize));
    call.Binary(0);
    call.ErrorCode();
    // The call is made once more when the session had to be connected again.
    if (!call.Run("Syntax check SQL statement (QSQCHKS) failed.", TRUE))
        return FALSE;
    BYTE* raw = call.RawView(information);
    if (infoOut)
        *infoOut = raw;
    if (infoIn)
        *infoIn = call.TextView(information);
    if (!raw)
        return FALSE;
    definition.SetSQLErrorPosition(ReadBinary4(raw, static_cast<int>(SQLCheck::ErrorPosition.offset)), "");
    return TRUE;
}

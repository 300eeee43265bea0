// QMHRTVM through the program-call API, apart from the ODBC headers, whose Windows
// types clash with the client-access ones.
#include "MessageHelpCall.h"

#include "HostCodePages.h"
#include "HostSimFixture.h"
#include "fklco.h"
#include "fklrc.h"
#include "fklsv.h"

#include <vector>

namespace
{
std::string FromEbcdic(const BYTE* bytes, int length)
{
    const unsigned char* table = EbcdicToLatin1Table(37);
    std::string text;
    for (int i = 0; i < length; ++i)
        text += static_cast<char>(table[bytes[i]]);
    return text;
}

int BigEndian(const BYTE* bytes)
{
    return static_cast<int>(uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3]);
}

} // namespace

std::string MessageHelpThroughQmhrtvm(const HostSimFixture& host, const std::string& id)
{
    FKLHANDLE system = 0;
    FKLHANDLE request = 0;
    FKLHANDLE messages = 0;
    fklSV_CreateErrHandle(&messages);
    fklCO_CreateSystem(host.Settings().systemName.toStdString().c_str(), &system);
    fklCO_SetUserIDEx(system, host.User().c_str());
    fklCO_SetPassword(system, host.Password().c_str());
    std::string help;
    if (fklRC_StartSysEx(system, &request) == FKL_RC_OK)
    {
        FKLHANDLE program = 0;
        fklRC_CreatePgm("QMHRTVM", "QSYS", &program);
        std::vector<BYTE> receiver(5000, 0);
        BYTE length[4] = {0, 0, 0x13, 0x88};
        std::string format = "RTVM0100", messageId = id, file = "QSQLMSG   *LIBL     ";
        BYTE data = 0x40;
        BYTE dataLength[4] = {0, 0, 0, 1};
        std::string replace = "*NO       ", control = "*YES      ", error(16, '\0');
        fklRC_AddParm(program, 3, 5000, receiver.data());
        fklRC_AddParm(program, 3, 4, length);
        fklRC_AddParm(program, 19, 8, reinterpret_cast<BYTE*>(format.data()));
        fklRC_AddParm(program, 19, 7, reinterpret_cast<BYTE*>(messageId.data()));
        fklRC_AddParm(program, 19, 20, reinterpret_cast<BYTE*>(file.data()));
        fklRC_AddParm(program, 3, 1, &data);
        fklRC_AddParm(program, 3, 4, dataLength);
        fklRC_AddParm(program, 19, 10, reinterpret_cast<BYTE*>(replace.data()));
        fklRC_AddParm(program, 19, 10, reinterpret_cast<BYTE*>(control.data()));
        fklRC_AddParm(program, 3, 16, reinterpret_cast<BYTE*>(error.data()));
        if (fklRC_CallPgm(request, program, messages) == FKL_RC_OK)
        {
            const int textLength = BigEndian(&receiver[8]);
            const int helpLength = BigEndian(&receiver[16]);
            if (textLength >= 0 && helpLength > 0 && 24 + textLength + helpLength <= 5000)
                help = FromEbcdic(&receiver[24 + static_cast<size_t>(textLength)], helpLength);
        }
        fklRC_DeletePgm(program);
        fklRC_StopSys(request);
    }
    fklCO_DeleteSystem(system);
    fklSV_DeleteErrHandle(messages);
    return help;
}

bool JobRunAttributes(const HostSimFixture& host, const std::string& job, int& priority, int& timeSlice, int& ccsid)
{
    FKLHANDLE system = 0;
    FKLHANDLE request = 0;
    FKLHANDLE messages = 0;
    fklSV_CreateErrHandle(&messages);
    fklCO_CreateSystem(host.Settings().systemName.toStdString().c_str(), &system);
    fklCO_SetUserIDEx(system, host.User().c_str());
    fklCO_SetPassword(system, host.Password().c_str());
    bool ok = fklRC_StartSysEx(system, &request) == FKL_RC_OK;
    for (const char* format : {"JOBI0100", "JOBI0400"})
    {
        if (!ok)
            break;
        FKLHANDLE program = 0;
        fklRC_CreatePgm("QUSRJOBI", "QSYS", &program);
        std::vector<BYTE> receiver(1000, 0);
        BYTE length[4] = {0, 0, 0x03, 0xE8};
        std::string formatName = format, qualified = job, internal(16, ' '), error(16, '\0');
        fklRC_AddParm(program, 3, 1000, receiver.data());
        fklRC_AddParm(program, 3, 4, length);
        fklRC_AddParm(program, 19, 8, reinterpret_cast<BYTE*>(formatName.data()));
        fklRC_AddParm(program, 19, 26, reinterpret_cast<BYTE*>(qualified.data()));
        fklRC_AddParm(program, 19, 16, reinterpret_cast<BYTE*>(internal.data()));
        fklRC_AddParm(program, 3, 16, reinterpret_cast<BYTE*>(error.data()));
        ok = fklRC_CallPgm(request, program, messages) == FKL_RC_OK &&
             BigEndian(reinterpret_cast<BYTE*>(&error[4])) == 0;
        if (ok && formatName == "JOBI0100")
        {
            priority = BigEndian(&receiver[64]);
            timeSlice = BigEndian(&receiver[68]);
        }
        else if (ok)
            ccsid = BigEndian(&receiver[300]);
        fklRC_DeletePgm(program);
    }
    if (request)
        fklRC_StopSys(request);
    fklCO_DeleteSystem(system);
    fklSV_DeleteErrHandle(messages);
    return ok;
}

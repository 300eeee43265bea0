#include "ProgramCall.h"

#include "HostBytes.h"
#include "HostProgramFaults.h"
#include "HostMessages.h"

#include <QtCore/QDateTime>

#include <algorithm>

std::string ProgramCall::Text(size_t index) const
{
    if (index >= m_parameters.size())
        return {};
    return HostBytes::TrimRight(HostBytes::FromEbcdic(m_parameters[index].bytes, m_job.CodePage()));
}

std::string ProgramCall::Text(size_t index, size_t offset, size_t length) const
{
    if (index >= m_parameters.size() || offset >= m_parameters[index].bytes.size())
        return {};
    return HostBytes::TrimRight(
        HostBytes::FromEbcdic(m_parameters[index].bytes.substr(offset, length), m_job.CodePage()));
}

int32_t ProgramCall::Int(size_t index, size_t offset) const
{
    return index < m_parameters.size() ? HostBytes::GetInt32(m_parameters[index].bytes, offset) : 0;
}

CommandOutcome ProgramCall::WrongCount() const
{
    return EscapeOutcome("CPF3C36", {std::to_string(m_parameters.size())});
}

CommandOutcome ProgramCall::Error(size_t errorIndex, const std::string& id, const std::vector<std::string>& values)
{
    if (errorIndex >= m_parameters.size())
        return EscapeOutcome(id, values);
    const wire::HostMessageRecord message = HostMessages::Make(id, wire::kMessageEscape, values, m_job.CodePage());
    std::string& bytes = m_parameters[errorIndex].bytes;
    const int32_t provided = HostBytes::GetInt32(bytes, 0);
    if (provided < 8 || bytes.size() < 16)
        return EscapeOutcome(id, values);
    const size_t room = std::min<size_t>(static_cast<size_t>(provided), bytes.size());
    const std::string available =
        HostBytes::ToEbcdic(message.id, 7, m_job.CodePage()) + std::string(1, '\0') + message.data;
    const size_t written = std::min(room - 8, available.size());
    bytes.replace(8, written, available.substr(0, written));
    HostBytes::PutInt32(bytes, 0, static_cast<int32_t>(8 + written));
    HostBytes::PutInt32(bytes, 4, static_cast<int32_t>(8 + available.size()));
    return {};
}

bool ProgramCall::ReceiverFits(size_t receiver, int32_t length, int32_t minimum) const
{
    return receiver < m_parameters.size() && length >= minimum &&
           static_cast<size_t>(length) <= m_parameters[receiver].bytes.size();
}

ClQualifiedName ProgramCall::QualifiedName(size_t index) const
{
    std::string qualified = Text(index, 0, 20);
    qualified.resize(20, ' ');
    return {HostBytes::TrimRight(qualified.substr(10, 10)), HostBytes::TrimRight(qualified.substr(0, 10))};
}

std::optional<CommandOutcome> ProgramCall::RefuseReceiver(size_t errorIndex, size_t receiver, int32_t length,
                                                          const std::string& format,
                                                          std::initializer_list<const char*> formats)
{
    if (!ReceiverFits(receiver, length))
        return Error(errorIndex, "CPF3C24");
    for (const char* known : formats)
        if (format == known && !HostProgramFaults::Refuses(m_program, format))
            return std::nullopt;
    return Error(errorIndex, "CPF3C21", {format});
}

void ProgramCall::Return(size_t receiver, std::string record, int32_t length, bool counts)
{
    std::string& target = m_parameters[receiver].bytes;
    const size_t limit = std::min(target.size(), static_cast<size_t>(std::max(length, 0)));
    const size_t returned = std::min(record.size(), limit);
    if (counts && record.size() >= 8)
    {
        HostBytes::PutInt32(record, 4, static_cast<int32_t>(record.size()));
        HostBytes::PutInt32(record, 0, static_cast<int32_t>(returned));
    }
    target.replace(0, returned, record.substr(0, returned));
}

std::string ProgramCall::HostNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    return std::string(now.date().year() >= 2000 ? "1" : "0") +
           now.toString(QStringLiteral("yyMMddHHmmss")).toStdString();
}

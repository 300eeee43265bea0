#include "PexDefinitionLayout.h"

#include "HostBytes.h"

namespace PexDefinitionLayout
{
namespace
{
constexpr size_t kCommandPosition = 36;
constexpr size_t kNameAfterMarker = 14;
constexpr size_t kGapAfterName = 6;
constexpr size_t kBodyLength = 232;
const char* const kTypeKeywords[] = {"*STATS", "*PROFILE", "*TRACE"};
} // namespace

void Image::Text(size_t position, const std::string& text)
{
    const std::string bytes = HostBytes::ToEbcdic(text, text.size(), m_codePage);
    if (m_bytes.size() < position + bytes.size())
        m_bytes.resize(position + bytes.size(), '\0');
    m_bytes.replace(position, bytes.size(), bytes);
}

void Image::Binary(size_t position, int32_t value)
{
    if (m_bytes.size() < position + 4)
        m_bytes.resize(position + 4, '\0');
    const auto bits = static_cast<uint32_t>(value);
    for (size_t i = 0; i < 4; ++i)
        m_bytes[position + i] = static_cast<char>(bits >> (24 - 8 * i) & 0xFF);
}

void Image::Byte(size_t position, uint8_t value)
{
    if (m_bytes.size() < position + 1)
        m_bytes.resize(position + 1, '\0');
    m_bytes[position] = static_cast<char>(value);
}

size_t Image::Token(size_t position, const std::string& text)
{
    Text(position, text);
    Byte(position + text.size(), 0);
    return position + text.size() + 1;
}

size_t BodyPosition(size_t root, int type)
{
    // The type keyword stands 4 bytes into the body, where the reader looks for it.
    if (type == 0)
        return root + 80;
    return type == 1 ? root + 128 : root + 121;
}

size_t Image::Fixed(size_t root, const Body& body, int32_t firstSection)
{
    const size_t at = BodyPosition(root, body.type);
    if (body.type == 0)
        Binary(root + 40, body.dataOrganisation);
    if (body.type == 2)
    {
        Byte(root + 36, body.wrap ? 1 : 0);
        Binary(root + 37, body.maxStorage);
    }
    Binary(at, firstSection);
    Text(at + 4, kTypeKeywords[body.type < 0 || body.type > 2 ? 2 : body.type]);
    Binary(at + 47, body.addThreads);
    Binary(at + 51, body.intervalMicroseconds);
    Binary(at + 59, body.listAllJobs);
    Binary(at + 63, body.vary);
    Binary(at + 101, body.jobs);
    Binary(at + 105, body.tasks);
    Binary(at + 121, body.instructions);
    for (size_t i = 0; i < body.eventCounts.size(); ++i)
        Binary(at + 127 + 4 * i, body.eventCounts[i]);
    if (m_bytes.size() < at + kBodyLength)
        m_bytes.resize(at + kBodyLength, '\0');
    return at;
}

std::vector<std::string> Image::Records() const
{
    std::vector<std::string> records;
    for (size_t at = 0; at < m_bytes.size(); at += kRecordLength)
    {
        std::string record = m_bytes.substr(at, kRecordLength);
        record.resize(kRecordLength, '\0');
        records.push_back(record);
    }
    return records;
}

std::vector<std::string> TextMember(const std::string& command, const std::string& name, const std::string& user,
                                    const std::string& description, const Body& body, int codePage)
{
    Image image(codePage);
    image.Text(kCommandPosition, command + "</DFN>");
    const size_t marker = kCommandPosition + command.size();
    image.Text(marker + 6, std::string(kNameAfterMarker - 6, ' '));
    size_t position = marker + kNameAfterMarker;
    image.Text(position, name);
    image.Text(position + name.size(), std::string(kGapAfterName, ' '));
    position = image.Token(position + name.size() + kGapAfterName, "QAPEXDFN");
    position = image.Token(position, user);
    position = image.Token(position, description.empty() ? std::string("*BLANK") : description);
    const size_t root = (position + 3) / 4 * 4;
    image.Binary(32, static_cast<int32_t>(root));
    image.Fixed(root, body, 0);
    return image.Records();
}
} // namespace PexDefinitionLayout
